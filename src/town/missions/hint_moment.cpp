#include "town/missions/hint_moment.h"

#include <algorithm>
#include <utility>

#include "engine/physics/collider.h"
#include "engine/scene/game_object.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "hud/object_button.h"

namespace Town {
namespace {

using Condition = HintMoment::Condition;

constexpr std::pair<std::string_view, Condition> kConditions[] = {{"onFoot", Condition::OnFoot},
                                                                  {"driving", Condition::Driving},
                                                                  {"canGetOut", Condition::CanGetOut},
                                                                  {"hired", Condition::Hired},
                                                                  {"free", Condition::Free}};

Condition ReadCondition(const DataNode& name) {
    const std::string text = name.AsText();
    const auto* found = std::ranges::find(kConditions, text, &std::pair<std::string_view, Condition>::first);
    if (found == std::end(kConditions)) name.Fail("must be onFoot, driving, canGetOut, hired or free");
    return found->second;
}

}  // namespace

std::vector<Condition> HintMoment::Read(const DataNode& when) {
    if (!when.IsList()) return {ReadCondition(when)};
    std::vector<Condition> conditions;
    for (const DataNode& each : when.Items()) conditions.push_back(ReadCondition(each));
    return conditions;
}

void HintMoment::Inject(Container& container) {
    container.Fill(_playerStateController, _gameController);
}

void HintMoment::Awake() {
    _zone = Object().Get<Collider>();
}

void HintMoment::OnEnable() {
    // Shut before the next physics step, which comes before the first Update.
    _zone->SetEnabled(false);
}

void HintMoment::Update() {
    const bool holds = std::ranges::all_of(_conditions, [this](Condition each) { return Holds(each); });
    if (_zone->Enabled() != holds) _zone->SetEnabled(holds);
}

bool HintMoment::Holds(Condition condition) const {
    const Game::Objects::Car* car = _playerStateController->IsInCar() ? _playerStateController->CurrentCar() : nullptr;
    switch (condition) {
        case Condition::OnFoot:
            return !_playerStateController->IsInCar();
        case Condition::Driving:
            return car && car->IsDriving();
        case Condition::CanGetOut:
            return car && car->CarComponents().ExitButton().IsShown();
        case Condition::Hired:
            return !_gameController->Drivers().Items().empty();
        case Condition::Free:
            return _gameController->CanStartActivity();
    }
    return false;
}

}  // namespace Town
