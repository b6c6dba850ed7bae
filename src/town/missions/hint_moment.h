#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"
#include "town/workshop.h"

namespace Town {

/// Keeps the hint zone that it shares an object with shut until the player can do what the hint says. A zone that
/// opens around the player hears them enter, so the hint speaks at that very moment, and not while they still
/// drive up to the bay where getting out becomes possible.
class HintMoment final : public Component {
public:
    enum class Condition {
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
    };

    /// All of `conditions` must hold.
    explicit HintMoment(std::vector<Condition> conditions) : _conditions(std::move(conditions)) {}

    /// A hint's "when": one condition, or a list of them.
    static std::vector<Condition> Read(const DataNode& when);

private:
    void Inject(Container& container) override;
    void Awake() override;
    void OnEnable() override;
    void Update() override;
    bool Holds(Condition condition) const;

    std::vector<Condition> _conditions;
    Collider* _zone = nullptr;
    Game::Controllers::IPlayerStateController* _playerStateController = nullptr;
    Game::Controllers::IGameController* _gameController = nullptr;
};

}  // namespace Town
