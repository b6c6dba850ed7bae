#pragma once

#include <functional>
#include <vector>

#include "engine/di/container.h"
#include "engine/reactive/observable.h"
#include "game/forward.h"

namespace Game::Missions {

/// Decides when the player may be spoken to. A briefing, a hint or the words that follow the introduction name the
/// moments that their words need, and this says when those all hold: so nothing speaks behind a result panel, nothing
/// drowns what a fare, a race or a bonus mission says for itself, and a hint comes when the player can do what it says.
class Attention final {
public:
    enum class Moment {
        /// The player walks.
        OnFoot,
        /// The player sits at the wheel, free to drive.
        Driving,
        /// The player sits in a car that offers its exit button.
        CanGetOut,
        /// The player has hired a driver.
        Hired,
        /// Nothing else is on, so the player may start a fare, a race or a bonus mission.
        Free,
        /// The player walks or drives. While a result panel holds the car, it would hide the toast.
        CanMove,
    };
    using Moments = std::vector<Moment>;

    void Inject(Container& container);

    /// Whether all of `moments` hold now.
    bool Holds(const Moments& moments) const;
    /// Fires once, in the first frame in which all of `moments` hold.
    Observable<> When(Moments moments) const;
    /// Calls `changed` with whether all of `moments` hold: in the next frame, and then whenever that changes.
    void Follow(const Lifetime& owner, Moments moments, std::function<void(bool)> changed) const;

private:
    bool Holds(Moment moment) const;

    Controllers::IPlayerStateController* _playerStateController = nullptr;
    Controllers::IGameController* _gameController = nullptr;
    Scheduler* _timers = nullptr;
};

}  // namespace Game::Missions
