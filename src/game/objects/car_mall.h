#pragma once

#include <vector>

#include "engine/reactive/command.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Objects {

/// The dealership. A car that is bought here appears in its first free bay.
class CarMall final : public Component {
public:
    explicit CarMall(std::vector<Parking*> parkings) : _parkings(std::move(parkings)) {}

    bool IsFreeParking() const { return FreeParking() != nullptr; }
    /// Null when every bay is taken. Asking does not reserve the bay.
    Parking* FreeParking() const;
    const std::vector<Parking*>& Parkings() const { return _parkings; }

    void BuyCar(Car& carTemplate);
    const Observable<Handle<Car>>& OnCarBought() const { return _onCarBought; }

private:
    void Inject(Container& container) override;

    std::vector<Parking*> _parkings;
    Controllers::ICarsController* _carsController = nullptr;
    Command<Handle<Car>> _onCarBought;
};

}  // namespace Game::Objects
