/*
 * Moves the player between walking and driving by switching the figure, the car and the camera
 * together. EnterCar hides the figure, hangs it under the car and raises the car camera's
 * priority; ExitCar undoes these and asks LeaveCar where to put the player. The current car is
 * held both here and in the game controller's property: EnterCar and RemoveCurrentCar set both,
 * SetCurrentCar only the one here.
 */
#include "game/controllers/player_state_controller.h"

#include <algorithm>

#include "activities/drivers/driver_garage.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/render/virtual_camera.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/data/bodies.h"
#include "game/data/layers.h"
#include "game/objects/car.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/player.h"
#include "hud/object_button.h"

namespace Game::Controllers {
namespace {

using Bodies::kFeelerHeight;
using Bodies::kPlayerRoom;
using Bodies::kStepHeight;

}  // namespace

void PlayerStateController::Inject(Container& container) {
    container.Fill(_player, _virtualCamerasData, _gameController, _physics);
    // The watch is a plain member, so injection and start-up are passed on to it by hand, here and
    // in Initialize.
    _stuckCarWatch.Inject(container);
}

void PlayerStateController::Initialize() {
    _stuckCarWatch.Initialize();
}

void PlayerStateController::SetCurrentCar(Objects::Car* car) {
    _currentCar = car;
}

void PlayerStateController::EnterCar(Objects::Car* car, bool showExitCar) {
    if (!car) car = _currentCar;
    // Must run before _currentCar changes, because ExitCar works on that field. It returns at once
    // for a player on foot, so no check of the state is needed here.
    if (car != _currentCar) ExitCar();
    _gameController->CurrentCar().Set(car);
    _stuckCarWatch.Stop();
    _currentCar = car;
    if (!car) return;

    car->SetDriving(true);
    _state.Set(PlayerState::Car);
    car->SetPlayerCar();
    car->TurnOn();
    car->CarComponents().EnterButton().SetActive(false);

    _player->SetActive(false);
    _player->Object().SetParent(&car->Object());
    // The car may be far away, and whoever follows the player is saved where the player is.
    _player->Transform().SetLocalPosition(kZero);
    _player->IsInCar().Set(true);

    _virtualCamerasData->CarCamera->SetFollow(&car->Transform());
    _virtualCamerasData->CarCamera->SetPriority(Data::VirtualCamerasData::kDrivingPriority);
    car->SetExitCarActive(showExitCar);
    _stuckCarWatch.Watch(*car);
}

void PlayerStateController::ExitCar() {
    Objects::Car* car = _currentCar;
    // Both tests are needed: after getting out the car stays set while the state is Player, and
    // RemoveCurrentCar can clear the car while the state is still Car.
    if (!car || !IsInCar()) return;
    _stuckCarWatch.Stop();
    _state.Set(PlayerState::Player);
    const Vec3 exit = LeaveCar(*car);

    Transform& player = _player->Transform();
    // Without a parent, the pose set below counts in the world and not relative to the car. The
    // figure is shown only after it has been placed.
    _player->Object().SetParent(nullptr);
    // Upright and on the ground, however the car leaned when the player got in or out.
    player.SetPose({exit.x, 0, exit.z}, AngleAxis(player.EulerAngles().y, kUp));
    _player->SetActive(true);
    _player->IsInCar().Set(false);
    _virtualCamerasData->CarCamera->SetPriority(Data::VirtualCamerasData::kParkedPriority);
}

Vec3 PlayerStateController::LeaveCar(Objects::Car& car) {
    car.SetExitCarActive(false);
    car.TurnOff();
    Drivers::DriverGarage* garage = car.DriverGarage().Value();
    // SetCar also answers whether the garage took the car. If it refuses, the player gets out
    // beside the car, as when there is no garage.
    if (garage && garage->SetCar(car)) return garage->PlayerExitPoint().Position();
    AimExitPoint(car);
    return car.CarComponents().ExitPoint().Position();
}

void PlayerStateController::AimExitPoint(Objects::Car& car) const {
    Transform& exitPoint = car.CarComponents().ExitPoint();
    const Vec3 usual = exitPoint.LocalPosition();
    // The second candidate mirrors the first across the car: for a usual point of (-1.2, 0, 0.3)
    // it is (1.2, 0, 0.3). The choice is written back to the exit point, so the next call starts
    // from the side used last.
    Vec3 sides[] = {usual, {-usual.x, usual.y, usual.z}};
    const Vec3 centre = car.Transform().Position();
    const Transform& parent = exitPoint.Object().Parent()->Transform();
    const auto flatWayTo = [centre](Vec3 point) { return Normalized(Vec3(point.x - centre.x, 0, point.z - centre.z)); };
    if (const Objects::DestinationArrow* goal = _gameController->Goal().Value()) {
        const Vec3 way = flatWayTo(goal->Transform().Position());
        const auto towardsGoal = [&](Vec3 side) { return glm::dot(flatWayTo(parent.TransformPoint(side)), way); };
        // The side whose flat direction agrees more with the way to the goal is tried first. A tie
        // keeps the usual side in front.
        if (towardsGoal(sides[1]) > towardsGoal(sides[0])) std::swap(sides[0], sides[1]);
    }
    // Failing both, the player squeezes out on the first side, as out of a car parked tight.
    const Vec3* chosen =
        std::ranges::find_if(sides, [&](Vec3 side) { return IsRoomToStand(car, parent.TransformPoint(side)); });
    exitPoint.SetLocalPosition(chosen == std::end(sides) ? sides[0] : *chosen);
}

bool PlayerStateController::IsRoomToStand(const Objects::Car& car, Vec3 point) const {
    const Vec3 feet{point.x, kFeelerHeight, point.z};
    const Vec3 centre{car.Transform().Position().x, kFeelerHeight, car.Transform().Position().z};
    // Reached from inside the car without going through a wall, and with nothing solid where the player would stand.
    const float reach = glm::distance(centre, feet);
    if (_physics->Raycast({centre, Normalized(feet - centre)}, reach, MaskOf(Layers::Default))) return false;
    // The box begins at step height, so anything lower does not block the exit. Were the step 0.3
    // and the room 1.8 high, the centre would be at 1.2 and the box would span 0.3 to 2.1.
    const Vec3 roomCentre{feet.x, kStepHeight + kPlayerRoom.y / 2, feet.z};
    const Volume room = Volume::Box(roomCentre, kPlayerRoom, car.Transform().Rotation());
    // The car's own parts are ignored, since the exit point lies right beside them. An empty
    // result counts as room.
    return std::ranges::all_of(
        _physics->SolidsIn(room, _physics->LayersMetBy(Layers::Player)),
        [&car](const Collider* solid) { return solid->Object().GetInParents<Objects::Car>() == &car; });
}

void PlayerStateController::RemoveCurrentCar() {
    _currentCar = nullptr;
    _gameController->CurrentCar().Set(nullptr);
}

}  // namespace Game::Controllers
