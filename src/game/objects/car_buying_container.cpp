/*
 * Turns a display car into a purchase: its name picks the template to sell, and its price and
 * currency set up the pad. The pad's check asks the mall for a free bay.
 */
#include "game/objects/car_buying_container.h"

#include <fmt/core.h>

#include "engine/core/error.h"
#include "game/objects/car.h"
#include "game/objects/car_mall.h"
#include "game/objects/find_by_name.h"
#include "game/vehicles/car_stripping.h"
#include "hud/action_container.h"

namespace Game::Objects {

void CarBuyingContainer::Inject(Container& container) {
    container.Fill(_carMall, _cars);
}

void CarBuyingContainer::Awake() {
    _car = Object().GetInChildren<Objects::Car>();
    // Checked at start-up because Buy dereferences the same lookup without testing it.
    if (!FindByName(*_cars, _car->Name())) throw FatalError(fmt::format("no car template is called {}", _car->Name()));
    Extensions::SceneObjectExtensions::DestroyCarPhysicsComponents(_car->Object());
    _actionContainer.SetCheckFunction([this] { return _carMall->IsFreeParking(); });
    _actionContainer.Init(_car->Price(), _car->CollectionType());
    _actionContainer.OnInvoke().Subscribe(*this, [this] { Buy(); });
}

void CarBuyingContainer::Buy() {
    _carMall->BuyCar(*FindByName(*_cars, _car->Name()));
}

}  // namespace Game::Objects
