#pragma once

#include <cstdint>
#include <vector>

#include "engine/reactive/command.h"
#include "game/objects/object_with_destination_arrow.h"

namespace Game::Objects {

/// The player's house, bought level by level on its pad.
class House final : public ObjectWithDestinationArrow {
public:
    struct HouseLevel {
        std::int64_t Price;
        Collection::CollectionType CollectionType;
        /// The preview over the pad while this level is the next.
        GameObject* SmallObject;
        GameObject* LevelObject;
    };

    struct Setup {
        Objects::DestinationArrow& destinationArrow;
        Objects::DestinationArrow& upgradeArrow;
        Engine::Transform& carFixPoint;
        UI::ActionContainer& actionContainer;
        std::vector<HouseLevel> levels;
        /// The building site, which stands until the first level does.
        GameObject* plot = nullptr;
    };

    explicit House(Setup setup);

    Objects::DestinationArrow& UpgradeArrow() const { return _upgradeArrow; }
    Engine::Transform& CarFixPoint() const { return _carFixPoint; }
    const Observable<>& OnBought() const { return _onBought; }
    /// The level of the finished house; -1 is the building site.
    int TopLevel() const { return static_cast<int>(_levels.size()) - 1; }

    /// Shows the model of the current level.
    void Init();
    /// Prepares the pad for the next level, or retires it.
    void ShowUpgrade();
    void Upgrade();

private:
    void Inject(Container& container) override;
    void Start() override;
    /// The stored level, held within the table.
    int Level() const;

    Objects::DestinationArrow& _upgradeArrow;
    Engine::Transform& _carFixPoint;
    UI::ActionContainer& _actionContainer;
    std::vector<HouseLevel> _levels;
    Controllers::IGameController* _gameController = nullptr;
    GameObject* _currentHouseObject;
    Command<> _onBought;
};

}  // namespace Game::Objects
