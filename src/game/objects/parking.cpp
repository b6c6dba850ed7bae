#include "game/objects/parking.h"

#include "activities/missions/mission_take_npc_to_destination.h"
#include "engine/physics/collider.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/data/tags.h"
#include "game/objects/car.h"

namespace Game::Objects {

void Parking::Inject(Container& container) {
    container.Fill(_playerStateController, _gameController);
}

void Parking::OnTriggerEnter(Collider& other) {
    if (other.Object().Tag() != Tags::Car) return;
    Objects::Car* car = other.Object().Get<Objects::Car>();
    // Setting a car into the bay makes it enter once more, which is not another arrival.
    const bool arrives = _car.Value() != car;
    _parkedCar = car;
    _isParked.Set(true);
    if (!IsDrivenByPlayer(car)) return;

    car->SetExitCarActive(true);
    car->Parking().Set(this);
    _car.Set(car);
    if (arrives && _mission && _gameController->CanStartActivity()) _mission->Play();
}

void Parking::OnTriggerExit(Collider& other) {
    if (other.Object().Tag() != Tags::Car) return;
    Objects::Car* car = other.Object().Get<Objects::Car>();
    const bool driven = IsDrivenByPlayer(car);
    // The link also goes for a car that is moved away with nobody in it.
    if (driven || _car.Value() == car) _car.Set(nullptr);
    if (car->Parking().Value() == this) car->Parking().Set(nullptr);
    // A car that is in the next bay already keeps the button that it got there.
    if (driven && !car->Parking().Value()) car->SetExitCarActive(false);
    if (driven || car == _parkedCar) _isParked.Set(false);
}

void Parking::OnDisable() {
    if (Objects::Car* car = _car.Value()) car->SetExitCarActive(false);
}

bool Parking::IsDrivenByPlayer(const Objects::Car* car) const {
    return _playerStateController->IsInCar() && car == _playerStateController->CurrentCar();
}

}  // namespace Game::Objects
