#include "support/errands.h"

#include "activities/drivers/driver_garage.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/objects/car.h"
#include "game/objects/house.h"
#include "game/objects/parking.h"
#include "hud/action_container.h"
#include "support/scene_search.h"

using namespace Engine;
using Game::Drivers::DriverGarage;
using Game::UI::ActionContainer;

namespace {

constexpr float kShortWalk = 45;
/// Lined up with a garage's door, from its middle.
constexpr Vec3 kBeforeGarage{0, 0, -13};
constexpr float kRewardSeconds = 12;
constexpr int kMostScrolls = 12;

}  // namespace

bool Errands::GoNear(Vec3 point) {
    const bool isNear = _player.DistanceTo(point) < kShortWalk;
    if (isNear && _player.GetOut()) return true;
    // With no car at hand, the whole way is a walk.
    Game::Objects::Car* car = _player.Car();
    if (!car || (!_player.IsInCar() && car->DriverGarage().Value())) return true;
    return _player.GetIn() && _player.DriveTo(PlaceToGetOutNear(point)) && _player.GetOut();
}

Vec3 Errands::PlaceToGetOutNear(Vec3 point) const {
    const Vec3 yard = _game.Get<Game::Objects::House>().CarFixPoint().Position();
    std::vector<Game::Objects::Parking*> bays = AllActive<Game::Objects::Parking>(_game.Scene());
    std::erase_if(bays, [this](Game::Objects::Parking* bay) {
        return bay->IsParked().Value() && _player.Car()->Parking().Value() != bay;
    });
    const Vec3 bay = NearestTo(point, bays)->Transform().Position();
    return glm::distance(bay, point) < glm::distance(yard, point) ? bay : yard;
}

bool Errands::UsePad(ActionContainer& pad) {
    return GoNear(pad.Transform().Position()) && _player.UsePad(pad);
}

bool Errands::UsePadOf(std::string_view objectName) {
    const GameObject* object = _game.Scene().Find(objectName);
    ActionContainer* pad = object ? object->GetInChildren<ActionContainer>(Search::ActiveOnly) : nullptr;
    return pad && UsePad(*pad);
}

Game::Objects::Car* Errands::BuyCar(const std::string& name) {
    if (!UsePadOf(name + " Stand") || !_game.Tap("Mall")) return nullptr;
    return _game.Get<Game::Controllers::IGameController>().Cars().Items().back();
}

bool Errands::Hire(const std::string& name) {
    return UsePadOf(name + " Desk") && _game.Tap("Take");
}

bool Errands::BuildHouse() {
    return UsePadOf("HouseFront");
}

bool Errands::UseGaragePad(DriverGarage& garage) {
    return UsePadOf(garage.Name());
}

bool Errands::ParkIn(DriverGarage& garage, Game::Objects::Car& car) {
    if (&car != _player.Car() && !GoNear(car.Transform().Position())) return false;
    const Vec3 middle = garage.Transform().Position();
    return _player.GetIn(&car) && _player.DriveTo(middle + kBeforeGarage) && _player.DriveTo(middle) &&
           _player.GetOut() && garage.Car() == &car;
}

bool Errands::AssignDriver(DriverGarage& garage) {
    const Vec3 door = garage.PlayerExitPoint().Position();
    return GoNear(door) && _player.WalkTo(door) && _game.Tap("Assign") && garage.Driver();
}

bool Errands::BuyInShop(std::string_view card) {
    const Button& buy = *_game.Scene().Find("ShopView")->FindChild(card)->FindChild("Buy")->Get<Button>();
    if (!_game.Tap("ShopButton")) return false;
    const Vec2 screen = _game.Get<Screen>().Size();
    for (int scrolls = 0; !_game.Tap(buy); ++scrolls) {
        if (scrolls == kMostScrolls) return false;
        _game.Drag(screen * Vec2(0.3f, 0.35f), screen * Vec2(0.3f, 0.6f));
    }
    for (float waited = 0; waited < kRewardSeconds; ++waited) {
        _game.StepSeconds(1);
        if (_game.FindButton("Home")) _game.Tap("Home");
    }
    return _game.Tap("Close");
}
