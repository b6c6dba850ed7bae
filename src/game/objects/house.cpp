/*
 * Keeps the visible house and its purchase pad in step with the level stored in the game
 * controller. Start shows the saved model at once and wires the pad a frame later. Each purchase
 * then runs Upgrade, which stores the next level, swaps the model, moves the pad on and announces
 * the purchase last.
 */
#include "game/objects/house.h"

#include <algorithm>

#include "engine/reactive/scheduler.h"
#include "engine/scene/game_object.h"
#include "game/controllers/i_game_controller.h"
#include "hud/action_container.h"

namespace Game::Objects {

House::House(Setup setup)
    : ObjectWithDestinationArrow(setup.destinationArrow),
      _upgradeArrow(setup.upgradeArrow),
      _carFixPoint(setup.carFixPoint),
      _actionContainer(setup.actionContainer),
      _levels(std::move(setup.levels)),
      _currentHouseObject(setup.plot) {}

void House::Inject(Container& container) {
    container.Fill(_gameController);
}

void House::Start() {
    // At once, so that the first frame already shows the house that was saved.
    Init();
    Timers().NextFrame().Subscribe(*this, [this] {
        ShowUpgrade();
        _actionContainer.OnInvoke().Subscribe(*this, [this] { Upgrade(); });
    });
}

int House::Level() const {
    // With three levels in the table, a stored 5 reads as 2.
    return std::min(_gameController->HouseLevel().Value(), static_cast<int>(_levels.size()) - 1);
}

void House::Init() {
    if (Level() < 0) return;
    // Hidden before the new one is shown: if the level has not changed, both are the same object,
    // and the reverse order would leave it hidden.
    if (_currentHouseObject) _currentHouseObject->SetActive(false);
    _currentHouseObject = _levels[Level()].LevelObject;
    _currentHouseObject->SetActive(true);
}

void House::ShowUpgrade() {
    const std::size_t next = Level() + 1;
    // At the top level `next` equals the size, so no preview stays active.
    for (std::size_t i = 0; i < _levels.size(); ++i) _levels[i].SmallObject->SetActive(i == next);
    if (next == _levels.size()) return _actionContainer.SetActive(false);
    _actionContainer.Init(_levels[next].Price, _levels[next].CollectionType);
}

void House::Upgrade() {
    _gameController->HouseLevel().Set(Level() + 1);
    Init();
    ShowUpgrade();
    _onBought.Execute();
}

}  // namespace Game::Objects
