/*
 * Gives the vehicle tests a physics world with flat ground, a working joystick and helpers that
 * build, drive and watch cars. Park builds a car at rest; PlayerCar and AiCar start from it and
 * then switch on the parts that move it. Nothing advances until Play runs frames, so tests can
 * finish setting up a car first.
 */
#pragma once

#include "engine/physics/box_collider.h"
#include "engine/ui/canvas.h"
#include "game/components/fixed_joystick.h"
#include "game/data/layers.h"
#include "support/engine_fixture.h"
#include "town/layer_table.h"
#include "town/models/model_library.h"
#include "town/templates/car_rig.h"

namespace Town {

inline constexpr const char* kCarNames[] = {"hatch", "cab", "pickup", "buggy", "coupe", "gt"};

/// The unit vector of a compass heading: 0 is north and 90 is east.
inline Vec3 Heading(float degrees) {
    // Turning kForward about the vertical puts east on x and north on z, so 90 gives (1, 0, 0),
    // apart from rounding.
    return AngleAxis(degrees, kUp) * kForward;
}

/// The game's real cars on open ground, with a real joystick in the middle of the screen.
class DrivingFixture : public EngineFixture {
protected:
    static constexpr float kStickRadius = 200;

    DrivingFixture() {
        // Applied before any box or car exists, so they all meet each other by the town's layer
        // rules from the start.
        ApplyLayerTable(services.Resolve<PhysicsWorld>());
        // The box is 2 thick and centred at -1, which puts its top, the ground, at height 0.
        AddBox({0, -1, 0}, {2000, 2, 2000}, Game::Layers::Driveable);

        GameObject& canvas = scene.Create("Canvas");
        canvas.Add<Canvas>();
        GameObject& stick = canvas.AddChild("Joystick");
        RectTransform::Of(stick);
        auto& ring =
            stick.AddChild("Ring").Add<RectTransform>(RectTransform::Setup{.sizeDelta = Vec2(2 * kStickRadius)});
        auto& knob = RectTransform::Of(ring.Object().AddChild("Knob"));
        // Binding it lets whatever asks the services for a Joystick receive this one, so it is
        // done before any car is launched.
        services.BindInstance<Joystick>(stick.Add<FixedJoystick>(Joystick::Setup{ring, knob}));
    }

    GameObject& AddBox(Vec3 center, Vec3 size, Layer layer = Game::Layers::Default, bool isTrigger = false) {
        GameObject& box = scene.Create("Box");
        box.SetLayer(layer);
        box.Transform().SetPosition(center);
        box.Add<BoxCollider>(BoxCollider::Setup{.size = size, .isTrigger = isTrigger});
        return box;
    }

    CarTuning Tuning(std::string_view name) const { return CarTuning::Read(vehicles, name); }

    CarRig Park(const CarTuning& tuning, Vec3 place = kZero, float heading = 0) {
        GameObject& root = scene.Create("Test Car");
        root.Transform().SetPose(place, AngleAxis(heading, kUp));
        // Every car uses the same model whatever its tuning, so differences between test cars come
        // from the tuning alone.
        const CarRig car = BuildCarRig(root, tuning, models.Car("car_hatch"), sounds);
        scene.Launch(services);
        return car;
    }

    // A rig has two bodies, and they must change together or one would be simulated while the
    // other is held.
    static void SetKinematic(const CarRig& car, bool kinematic) {
        car.controller.Rb().SetKinematic(kinematic);
        car.controller.CarBody().SetKinematic(kinematic);
    }

    // The controller and the body `Rb` sit on separate objects; changing one alone would leave the
    // car in two layers.
    static void SetLayer(const CarRig& car, Layer layer) {
        car.controller.Object().SetLayer(layer);
        car.controller.Rb().Object().SetLayer(layer);
    }

    CarRig PlayerCar(const CarTuning& tuning, Vec3 place = kZero, float heading = 0) {
        const CarRig car = Park(tuning, place, heading);
        car.controller.SetEnabled(true);
        // Released last, once the controller is on, so the car is not left loose without control.
        SetKinematic(car, false);
        return car;
    }

    CarRig AiCar(const CarTuning& tuning, Quenra::WaypointCircuit& circuit, Vec3 place, float heading = 0) {
        const CarRig car = Park(tuning, place, heading);
        SetLayer(car, Game::Layers::AiCar);
        // The circuit is set before the tracker is enabled, so the tracker has one from its first
        // frame.
        car.tracker.SetCircuit(&circuit);
        car.aiController.SetEnabled(true);
        car.tracker.SetEnabled(true);
        SetKinematic(car, false);
        return car;
    }

    // Takes effect at once, so another car can be put on the same spot without playing a frame in
    // between.
    void Remove(const CarRig& car) { scene.DestroyImmediate(car.controller.Object()); }

    static Vec3 PositionOf(const CarRig& car) { return car.controller.Transform().Position(); }
    static Vec3 VelocityOf(const CarRig& car) { return car.controller.CarBody().Velocity(); }
    static float SpeedOf(const CarRig& car) { return glm::length(VelocityOf(car)); }

    /// Pushes the stick all the way.
    void HoldStick(float heading) {
        const Vec2 size = runtime.Screen().Size();
        const Vec2 way(Heading(heading).x, Heading(heading).z);
        // Touches down a third of the screen's width from the middle, with north as up. Nothing
        // lifts pointer 0 until ReleaseStick, so the stick stays held through later calls to Play.
        runtime.Input().Push({PointerEvent::Kind::Down, 0, size / 2.0f + way * (size.x / 3)});
    }
    void ReleaseStick() { runtime.Input().Push({PointerEvent::Kind::Up, 0, {}}); }

    /// Plays at `framesPerSecond`, calling `watch` after every frame.
    void Play(float seconds, const std::function<void()>& watch = {}) {
        // Rounding keeps the count right when the product falls just below a whole number, where
        // cutting off would lose a frame. For example, 3.5 seconds at 60 is 210 frames.
        for (long frames = std::lround(seconds * framesPerSecond); frames > 0; --frames) {
            runtime.Frame(1 / framesPerSecond);
            if (watch) watch();
        }
    }

    // A float, so that `1 / framesPerSecond` is not a whole-number division giving 0. Tests change
    // it before calling Play.
    float framesPerSecond = 60;
    // Members are initialised in the order written, and the three below use `assets`, so it has to
    // stay above them.
    Assets& assets = services.Resolve<Assets>();
    DataNode vehicles = assets.Load("vehicles.json");
    ModelLibrary models{assets};
    SoundBank sounds{assets};
};

}  // namespace Town
