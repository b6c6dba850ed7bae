/*
 * Turns the driver at the desk into scenery and offers one like it for hire. Start takes the pad's
 * price and the earning label from that driver, and invoking the pad leads to Hire, which passes
 * the order to the drivers controller.
 */
#include "activities/drivers/driver_hire.h"

#include <fmt/core.h>

#include "activities/drivers/driver.h"
#include "engine/ui/label.h"
#include "game/controllers/i_drivers_controller.h"
#include "game/objects/find_by_name.h"
#include "hud/action_container.h"

namespace Game::Drivers {

DriverHire::DriverHire(const Setup& setup)
    : ObjectWithDestinationArrow(setup.destinationArrow),
      _driver(setup.driver),
      _actionContainer(setup.actionContainer),
      _earningText(setup.earningText) {}

void DriverHire::Inject(Container& container) {
    container.Fill(_drivers, _driversController);
}

void DriverHire::Start() {
    _actionContainer.OnInvoke().Subscribe(*this, [this] { Hire(); });
    _actionContainer.Init(_driver.Price(), _driver.CollectionType());
    MakeScenery(_driver.Object());
    _earningText.SetText(
        fmt::format("<sprite name={}>{}/LAP", Collection::SpriteNameOf(_driver.EarningType()), _driver.Earning()));
}

void DriverHire::Hire() {
    // The driver on display lends only its name for the lookup; OnHired carries the driver that
    // the controller hands to the callback.
    _driversController->AddDriver({.Driver = Objects::FindByName(*_drivers, _driver.Name()),
                                   .Callback = [this](Driver& hired) { _onHired.Execute(&hired); }});
}

}  // namespace Game::Drivers
