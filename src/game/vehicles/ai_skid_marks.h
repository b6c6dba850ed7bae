#pragma once

#include "game/vehicles/quenra_ai_vehicle_controller.h"
#include "game/vehicles/skid_emitter.h"

namespace Quenra {

/// The marks of the computer's driving, which stay for as long as the trail keeps them.
class AiSkidMarks final : public SkidEmitter {
public:
    explicit AiSkidMarks(QuenraAiVehicleController& controller) : SkidEmitter(controller) {}
};

}  // namespace Quenra
