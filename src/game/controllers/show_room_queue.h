#pragma once

#include <deque>
#include <functional>

#include "engine/di/container.h"
#include "game/forward.h"

namespace Game::Controllers {

/// Lets requests for cars and for drivers take turns, since either showroom fills the screen. The side panels are
/// hidden while one is served. When the game closes, every request still gets its first choice.
class ShowRoomQueue final : public IDisposable {
public:
    struct Request {
        /// Opens a showroom, whose choice must lead to Finish.
        std::function<void()> open;
        /// Makes the first choice on the player's behalf, in the open showroom.
        std::function<void()> chooseFirst;
    };

    void Inject(Container& container);
    void Dispose() override;

    void Add(Request request);
    /// Ends the current request: shows the panels, calls `announce`, then serves the next.
    void Finish(const std::function<void()>& announce);

private:
    void ServeNext();

    IViewsController* _viewsController = nullptr;
    std::deque<Request> _requests;
    bool _isServing = false;
};

}  // namespace Game::Controllers
