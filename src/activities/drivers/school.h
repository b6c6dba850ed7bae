#pragma once

#include <vector>

#include "engine/reactive/command.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Drivers {

/// The driving school, which speaks for all its hiring desks.
class School final : public Component {
public:
    explicit School(std::vector<DriverHire*> driverHires) : _driverHires(std::move(driverHires)) {}

    const std::vector<DriverHire*>& DriverHires() const { return _driverHires; }
    /// Carries the desk at which a driver was hired.
    const Observable<DriverHire*>& OnHired() const { return _onHired; }
    void SetAllArrowsActive(bool active);

private:
    void Start() override;

    std::vector<DriverHire*> _driverHires;
    Command<DriverHire*> _onHired;
};

}  // namespace Game::Drivers
