#pragma once

#include "engine/render/particle_system.h"
#include "engine/render/trail_renderer.h"
#include "game/vehicles/vehicle_controller.h"

namespace Quenra {

/// Lays a mark and raises smoke under one wheel while a controller's car slides, with the trail and the particle
/// system of its own object. Its marks show only while it is enabled.
class SkidEmitter : public Component {
public:
    void Awake() override;
    void OnEnable() override { skidMark->SetEnabled(true); }
    void OnDisable() override;
    void FixedUpdate() override { Emit(carController->IsSkidding()); }

protected:
    explicit SkidEmitter(VehicleController& controller) : carController(&controller) {}

    TrailRenderer* skidMark = nullptr;

private:
    void Emit(bool emitting);

    ParticleSystem* smoke = nullptr;
    VehicleController* carController;
};

}  // namespace Quenra
