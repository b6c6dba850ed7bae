/*
 * Queues a show room for a chosen driver and, once the player has answered, creates the driver by
 * the house or at the player's side. AddDriver only chooses and queues; Deliver does the rest when
 * the callback arrives. Each answer, Skip included, ends by finishing the queue entry.
 */
#include "game/controllers/drivers_controller.h"

#include "activities/drivers/driver.h"
#include "engine/scene/scene.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/show_room_queue.h"
#include "game/objects/driver_show_room.h"
#include "game/objects/find_by_name.h"
#include "game/objects/player.h"
#include "game/objects/position_points.h"

namespace Game::Controllers {
namespace {}  // namespace

DriversController::DriversController() : _freeGround(Bodies::kDriverFootprint) {}

void DriversController::Inject(Container& container) {
    _container = &container;
    container.Fill(_drivers, _driverShowRoom, _scene, _gameController, _showRoomQueue, _homeDriversPoints, _player);
    _freeGround.Inject(container);
}

bool DriversController::AddDriver(AddParams request) {
    const ChosenTemplate<Drivers::Driver> chosen = ChooseTemplate(*_drivers, request.Driver, request.Index);
    if (!chosen.original) return false;
    const Objects::DriverShowRoom::Settings settings{
        .DriverObject = &chosen.original->Object(),
        .Callback = [this, request, chosen](DriverAction action) { Deliver(request, chosen, action); },
        .Actions = request.Actions};
    _showRoomQueue->Add({.order = {CollectionType::Driver, chosen.index},
                         .open = [this, settings] { _driverShowRoom->Init(settings); },
                         .chooseFirst = [this] { _driverShowRoom->ChooseFirst(); }});
    return true;
}

void DriversController::Deliver(const AddParams& request, ChosenTemplate<Drivers::Driver> chosen, DriverAction action) {
    // Nothing is created or announced, but the entry still has to be finished.
    if (action == DriverAction::Skip) return _showRoomQueue->Finish([] {});

    // A driver comes along only while the player has none: a second one taken goes to the house
    // instead. Home points are asked for only in that case, because asking takes a point.
    const bool follows = action == DriverAction::Take && !_player->PickedDriver().Value();
    const Vec3 position = follows ? _player->Transform().Position() : _freeGround.Among(*_homeDriversPoints).position;
    Drivers::Driver& driver = _scene->Instantiate(*chosen.original, *_container, {.position = position});
    if (follows) driver.Follow();
    driver.Object().SetName(Objects::FirstFreeName(_gameController->Drivers().Items(), chosen.original->Name()));
    // Following and naming come first, because adding makes the game controller describe the
    // driver for its record.
    _gameController->Drivers().Add(&driver);

    // The lambda borrows local variables, so it is valid only while Deliver runs.
    _showRoomQueue->Finish([&] {
        if (request.Callback) request.Callback(driver);
        _onDriverAdded.Execute(chosen.index);
    });
}

}  // namespace Game::Controllers
