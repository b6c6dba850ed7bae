#pragma once

#include "engine/reactive/command.h"
#include "game/controllers/choose_template.h"
#include "game/controllers/free_ground.h"
#include "game/controllers/i_cars_controller.h"

namespace Game::Controllers {

class ShowRoomQueue;

/// Puts each chosen car where the player sent it: in a free bay of the mall, by the house, or straight under them.
class CarsController final : public ICarsController {
public:
    CarsController();

    void Inject(Container& container);

    const Observable<int>& OnCarAdded() const override { return _onCarAdded; }
    bool AddCar(AddParams request) override;

private:
    struct Spot {
        Vec3 position = kZero;
        Vec3 rotation = kZero;
    };

    void Deliver(const AddParams& request, ChosenTemplate<Objects::Car> chosen, CarAction action);
    Spot TakeSpot(const AddParams& request, CarAction action);
    Spot TakeMallBay();

    Objects::HomeCarsPoints* _homeCarsPoints = nullptr;
    Objects::CarMall* _carMall = nullptr;
    const SceneList<Objects::Car>* _cars = nullptr;
    Container* _container = nullptr;
    Scene* _scene = nullptr;
    Objects::CarShowRoom* _carShowRoom = nullptr;
    IGameController* _gameController = nullptr;
    IPlayerStateController* _playerStateController = nullptr;
    ShowRoomQueue* _showRoomQueue = nullptr;
    FreeGround _freeGround;
    Command<int> _onCarAdded;
};

}  // namespace Game::Controllers
