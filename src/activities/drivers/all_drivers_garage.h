/*
 * Keeps a list of garage pointers, set once at construction and read through Garages; the garages
 * are not destroyed along with it.
 */
#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Drivers {

/// The row of garages at home.
class AllDriversGarage final : public Component {
public:
    explicit AllDriversGarage(std::vector<DriverGarage*> garages) : _garages(std::move(garages)) {}

    const std::vector<DriverGarage*>& Garages() const { return _garages; }

private:
    std::vector<DriverGarage*> _garages;
};

}  // namespace Game::Drivers
