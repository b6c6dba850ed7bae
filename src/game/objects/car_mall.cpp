/*
 * Finds free bays and passes purchases to the cars controller, announcing each car through
 * onCarBought when the controller calls back.
 */
#include "game/objects/car_mall.h"

#include <algorithm>

#include "game/controllers/i_cars_controller.h"
#include "game/objects/car.h"
#include "game/objects/parking.h"

namespace Game::Objects {

void CarMall::Inject(Container& container) {
    container.Fill(_carsController);
}

// Bays are tried in list order, so the first unparked one wins.
Parking* CarMall::FreeParking() const {
    const auto free = std::ranges::find_if(_parkings, [](Parking* bay) { return !bay->IsParked().Value(); });
    return free == _parkings.end() ? nullptr : *free;
}

void CarMall::BuyCar(Car& carTemplate) {
    _carsController->AddCar({.Car = &carTemplate, .Actions = {Data::CarAction::Mall}, .Callback = [this](Car& car) {
                                 _onCarBought.Execute(&car);
                             }});
}

}  // namespace Game::Objects
