/*
 * Turns a request for a car into a queued show room and the player's answer into a car in the
 * town. AddCar only chooses the template and queues; the show room's callback later runs Deliver,
 * which finds a spot, creates the car and adds it to the game controller's list. Finishing the
 * queue entry comes last and carries the caller's callback and the added event.
 */
#include "game/controllers/cars_controller.h"

#include <algorithm>

#include "engine/scene/scene.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/controllers/show_room_queue.h"
#include "game/objects/car.h"
#include "game/objects/car_mall.h"
#include "game/objects/car_show_room.h"
#include "game/objects/find_by_name.h"
#include "game/objects/parking.h"
#include "game/objects/position_points.h"

namespace Game::Controllers {
namespace {

constexpr Vec3 kMallRotation{0, 180, 0};

}  // namespace

CarsController::CarsController() : _freeGround(Bodies::kCarFootprint) {}

void CarsController::Inject(Container& container) {
    _container = &container;
    container.Fill(_homeCarsPoints, _carMall, _cars, _scene, _carShowRoom, _gameController, _playerStateController,
                   _showRoomQueue);
    _freeGround.Inject(container);
}

bool CarsController::AddCar(AddParams request) {
    const ChosenTemplate<Objects::Car> chosen = ChooseTemplate(*_cars, request.Car, request.Index);
    if (!chosen.original) return false;
    const Objects::CarShowRoom::Settings settings{
        .CarObject = &chosen.original->Object(),
        .Callback = [this, request, chosen](CarAction action) { Deliver(request, chosen, action); },
        .Actions = request.Actions};
    _showRoomQueue->Add({.order = {CollectionType::Car, chosen.index},
                         .open = [this, settings] { _carShowRoom->Init(settings); },
                         .chooseFirst = [this] { _carShowRoom->ChooseFirst(); }});
    return true;
}

void CarsController::Deliver(const AddParams& request, ChosenTemplate<Objects::Car> chosen, CarAction action) {
    // A position or rotation in the request overrides the spot's own. The height comes from the
    // template, whatever the spot's height was.
    Spot spot = TakeSpot(request, action);
    spot.rotation = request.Rotation.value_or(spot.rotation);
    spot.position = _freeGround.Near(request.Position.value_or(spot.position), spot.rotation.y);
    spot.position.y = chosen.original->Transform().Position().y;

    Objects::Car& car = _scene->Instantiate(*chosen.original, *_container,
                                            {.position = spot.position, .rotation = FromEuler(spot.rotation)});
    car.Object().SetName(Objects::FirstFreeName(_gameController->Cars().Items(), chosen.original->Name()));
    car.SetOwned(true);
    // Placed, named and owned before it is added, since adding makes the game controller describe
    // it for the save. Added before the player enters it, since the current car is stored as a
    // position in that record.
    _gameController->Cars().Add(&car);
    if (action == CarAction::Drive) _playerStateController->EnterCar(&car, true);

    _showRoomQueue->Finish([&] {
        if (request.Callback) request.Callback(car);
        _onCarAdded.Execute(chosen.index);
    });
}

CarsController::Spot CarsController::TakeSpot(const AddParams& request, CarAction action) {
    if (action == CarAction::Park) return {};
    const bool mallIsOffered = std::ranges::count(request.Actions, CarAction::Mall) > 0;
    // With Drive and Mall both offered, Drive starts from a mall bay; with Drive but no Mall, from
    // a point by the house.
    if (action == CarAction::Mall || (action == CarAction::Drive && mallIsOffered)) return TakeMallBay();
    // Square to the town, facing north: the yard is laid out for a car that stands so on any of its points.
    return {_freeGround.Among(*_homeCarsPoints).position, kZero};
}

CarsController::Spot CarsController::TakeMallBay() {
    for (Objects::Parking* bay : _carMall->Parkings()) {
        const Vec3 position = bay->Transform().Position();
        // A bay reads free once another car has passed through it, even with a car still standing there.
        if (bay->IsParked().Value() || !_freeGround.IsFree(position, kMallRotation.y)) continue;
        bay->IsParked().Set(true);
        return {position, kMallRotation};
    }
    // With no bay left the first one is returned without being marked, and Deliver's search moves
    // the car to free ground nearby if there is any.
    return {_carMall->Parkings().front()->Transform().Position(), kMallRotation};
}

}  // namespace Game::Controllers
