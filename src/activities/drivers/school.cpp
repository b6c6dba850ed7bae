/*
 * Merges the hires of all desks into one event that carries the desk, not the driver, and switches
 * their arrows together.
 */
#include "activities/drivers/school.h"

#include "activities/drivers/driver_hire.h"
#include "game/objects/destination_arrow.h"

namespace Game::Drivers {

void School::Start() {
    for (DriverHire* desk : _driverHires) desk->OnHired().Subscribe(*this, [this, desk] { _onHired.Execute(desk); });
}

void School::SetAllArrowsActive(bool active) {
    for (DriverHire* desk : _driverHires) desk->DestinationArrow().SetActive(active);
}

}  // namespace Game::Drivers
