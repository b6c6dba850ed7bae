#pragma once

#include <array>
#include <memory>

#include "engine/audio/audio_source.h"
#include "engine/physics/physics_world.h"
#include "engine/physics/rigid_body.h"
#include "game/vehicles/vehicle_handling.h"

namespace Quenra {

/// The pieces of a car that its controllers work.
struct VehicleParts {
    /// The sphere that rolls on the ground.
    RigidBody& rb;
    /// The body that is hinged to the sphere, and steers it.
    RigidBody& carBody;
    /// The visible body, under a pivot that swings out in a drift.
    Transform& BodyMesh;
    /// Steering pivots, each with the tyre as its first child.
    std::array<Transform*, 2> FrontWheels;
    std::array<Transform*, 2> RearWheels;
    AudioSource& engineSound;
    AudioSource& SkidSound;
};

/// What the player's and the computer's driving have in common: how a car grips, turns, gathers speed, looks and
/// sounds. A subclass decides on the steering and the throttle. It sits on the object of the car's body.
class VehicleController : public Component {
public:
    RigidBody& Rb() const { return _parts.rb; }
    RigidBody& CarBody() const { return _parts.carBody; }
    AudioSource& EngineSound() const { return _parts.engineSound; }
    AudioSource& SkidSound() const { return _parts.SkidSound; }
    const VehicleHandling& Handling() const { return _handling; }
    /// The sphere's material, whose friction the controller rewrites as the car slides.
    void SetFrictionMaterial(std::shared_ptr<PhysicsMaterial> material) { frictionMaterial = std::move(material); }

    /// In the body's own frame, x sideways and z forward, as of the last physics step. Zero while switched off.
    Vec3 CarVelocity() const { return carVelocity; }
    /// Looks for the ground afresh.
    bool grounded();
    bool IsSkidding();

    void Inject(Container& container) override { container.Fill(_physics); }
    void Start() override;
    void OnDisable() override;

protected:
    /// An input counts only when it is stronger than this.
    static constexpr float kInputThreshold = 0.1f;
    /// Slower than this, in metres a second, a car is as good as standing.
    static constexpr float kCrawlSpeed = 1;
    /// The sideways speed at which the friction curve reads 1.
    static constexpr float kFrictionCurveSpan = 100;

    VehicleController(const VehicleParts& parts, VehicleHandling handling)
        : _parts(parts), _handling(std::move(handling)) {}

    // The pieces of a physics step.
    void MeasureVelocityAndGrip(float frictionCurveSpan);
    /// Turns the body, if the car is rolling or about to. The turn is mirrored in reverse, as with real wheels.
    void Steer(float steering, float throttle);
    void AddTurnTorque(float steering);
    void LockWheels(bool locked) { Rb().SetConstraints({.x = locked}); }
    void Drive(float throttle);
    void AlignWithGround();
    void TurnUpright();

    // The pieces of a frame. `blend` is the share of the way that the parts move.
    void TurnWheels(float steering, float blend);
    void TiltBody(float rollDegrees, float blend);
    void UpdateSounds();

    /// 1, or -1 while reversing.
    float TravelSign() const { return carVelocity.z >= 0 ? 1 : -1; }
    Engine::Transform& BodyMesh() const { return _parts.BodyMesh; }

private:
    void LeanTowards(Vec3 up, float blend);

    VehicleParts _parts;
    VehicleHandling _handling;
    std::shared_ptr<PhysicsMaterial> frictionMaterial;
    PhysicsWorld* _physics = nullptr;
    RaycastHit hit;
    Vec3 carVelocity = kZero;
    float radius = 0;
};

}  // namespace Quenra
