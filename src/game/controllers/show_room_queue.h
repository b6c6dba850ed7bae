#pragma once

#include <deque>
#include <functional>

#include "engine/core/lifetime.h"
#include "engine/di/container.h"
#include "foundation/services/on_its_way.h"
#include "foundation/services/record_traits.h"
#include "game/forward.h"

namespace Game::Controllers {

/// Lets requests for cars and for drivers take turns, since either showroom fills the screen. The side panels are
/// hidden while one is served. When the game closes, every request still gets its first choice; when it is killed, the
/// next start asks again, because what is waiting here has been paid for.
class ShowRoomQueue final : public IInitializable, public IDisposable {
public:
    /// What a request is for: a car or a driver, and its template.
    struct Order {
        CollectionType Type = CollectionType::Car;
        int Index = -1;

        template <class Fields>
        void Describe(Fields& field) {
            field("Type", Type, Services::kEssential);
            field("Index", Index, Services::kEssential);
        }
    };

    struct Request {
        Order order;
        /// Opens a showroom, whose choice must lead to Finish.
        std::function<void()> open;
        /// Makes the first choice on the player's behalf, in the open showroom.
        std::function<void()> chooseFirst;
    };

    ShowRoomQueue();

    void Inject(Container& container);
    void Initialize() override;
    void Dispose() override;

    void Add(Request request);
    /// Ends the current request: shows the panels, calls `announce`, then serves the next.
    void Finish(const std::function<void()>& announce);

private:
    /// While one lives, many orders change at once and none is stored; they are stored once as the last one ends.
    class StoringOnce {
    public:
        explicit StoringOnce(ShowRoomQueue& queue) : _queue(queue) { ++_queue._batches; }
        ~StoringOnce() {
            --_queue._batches;
            _queue.StoreOrders();
        }
        StoringOnce(const StoringOnce&) = delete;
        StoringOnce& operator=(const StoringOnce&) = delete;

    private:
        ShowRoomQueue& _queue;
    };

    void ServeNext();
    /// Unless a StoringOnce lives.
    void StoreOrders();
    /// Asks again for what the last run left waiting.
    void ReorderRestored();
    void Reorder(const Order& order);

    IViewsController* _viewsController = nullptr;
    IGameController* _gameController = nullptr;
    ICarsController* _carsController = nullptr;
    IDriversController* _driversController = nullptr;
    Scheduler* _timers = nullptr;
    Lifetime _lifetime;
    std::deque<Request> _requests;
    /// What the last run left waiting, until it is asked for again a frame after the start. Stored all the while.
    std::vector<Order> _restored;
    Services::OnItsWay<Order> _stored;
    bool _isServing = false;
    /// How many StoringOnce live.
    int _batches = 0;
};

}  // namespace Game::Controllers
