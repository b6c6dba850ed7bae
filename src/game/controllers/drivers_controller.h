/*
 * Declares the controller that takes requests for drivers, shows them through the shared show room
 * queue and places the chosen ones. Inject must run before AddDriver, which uses the pointers it
 * fills.
 */
#pragma once

#include "engine/reactive/command.h"
#include "game/controllers/choose_template.h"
#include "game/controllers/free_ground.h"
#include "game/controllers/i_drivers_controller.h"

namespace Game::Controllers {

class ShowRoomQueue;

/// Puts each hired driver by the house on free ground, or at the player's heels when taken along.
class DriversController final : public IDriversController {
public:
    DriversController();

    void Inject(Container& container);

    const Observable<int>& OnDriverAdded() const override { return _onDriverAdded; }
    // True means that the request was queued, not that a driver exists yet; false means that no
    // template matched.
    bool AddDriver(AddParams request) override;

private:
    void Deliver(const AddParams& request, ChosenTemplate<Drivers::Driver> chosen, DriverAction action);

    const SceneList<Drivers::Driver>* _drivers = nullptr;
    Objects::DriverShowRoom* _driverShowRoom = nullptr;
    Container* _container = nullptr;
    Scene* _scene = nullptr;
    IGameController* _gameController = nullptr;
    ShowRoomQueue* _showRoomQueue = nullptr;
    Objects::HomeDriversPoints* _homeDriversPoints = nullptr;
    Objects::Player* _player = nullptr;
    FreeGround _freeGround;
    // Carries the template's index, or -1 for a template outside the list.
    Command<int> _onDriverAdded;
};

}  // namespace Game::Controllers
