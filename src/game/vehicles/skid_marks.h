#pragma once

#include "game/vehicles/quenra_vehicle_controller.h"
#include "game/vehicles/skid_emitter.h"

namespace Quenra {

/// The marks of the player's driving, which fade away once the slide is over.
class SkidMarks final : public SkidEmitter {
public:
    explicit SkidMarks(QuenraVehicleController& controller) : SkidEmitter(controller) {}

    void FixedUpdate() override;

private:
    /// From 0 while skidding to 1 when the marks are gone.
    float fadeOutSpeed = 0;
};

}  // namespace Quenra
