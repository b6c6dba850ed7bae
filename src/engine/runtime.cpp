/*
 * Owns every system of the engine, binds each into the service container, and drives them through
 * a frame in a fixed order. Input comes first, then fixed steps with physics, then the scene's
 * steps with timers and tweens between them, then emitters, and last the drawing. Components reach
 * the systems by resolving them from the container.
 */
#include "engine/runtime.h"

#include "engine/audio/audio_mixer.h"
#include "engine/physics/physics_world.h"
#include "engine/render/render_world.h"
#include "engine/scene/camera.h"
#include "engine/scene/resources.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/font.h"
#include "engine/ui/sprites.h"

namespace Engine {

// Members are built in the order declared and destroyed in reverse, so a system must stand below
// those it is given: timers after time, sprites after font, canvases after screen, input and font.
struct Runtime::Systems {
    Systems(Container& services, const Setup& setup)
        : random(setup.seed),
          assets(setup.assetFolder),
          screen(setup.screenSize),
          scene(services, time, timers, tweens, random) {}

    FrameTime time;
    Random random;
    Assets assets;
    Engine::Screen screen;
    Engine::Input input;
    Scheduler timers{time};
    Tweener tweens;
    AudioMixer audio;
    Resources resources{timers};
    CameraList cameras;
    RenderWorld renderWorld;
    PhysicsWorld physics;
    Font font;
    Sprites sprites{font};
    CanvasSystem canvases{screen, input, font};

    // Last, so that components can still reach every system as they are destroyed.
    Engine::Scene scene;
};

// The scene is handed the container while it is still empty, so nothing can be resolved from it
// until the bindings below are made.
Runtime::Runtime(const Setup& setup) : _systems(std::make_unique<Systems>(_services, setup)) {
    Systems& s = *_systems;
    _services.BindInstance(s.time);
    _services.BindInstance(s.random);
    _services.BindInstance(s.assets);
    _services.BindInstance(s.screen);
    _services.BindInstance(s.input);
    _services.BindInstance(s.timers);
    _services.BindInstance(s.tweens);
    _services.BindInstance(s.audio);
    _services.BindInstance(s.resources);
    _services.BindInstance(s.cameras);
    _services.BindInstance(s.renderWorld);
    _services.BindInstance(s.physics);
    _services.BindInstance(s.font);
    _services.BindInstance(s.sprites);
    _services.BindInstance(s.canvases);
    _services.BindInstance(s.scene);
}

// Defined here because the unique_ptr needs the complete Systems to delete it.
Runtime::~Runtime() = default;

void Runtime::Frame(float realSeconds, const std::function<void()>& draw) {
    Systems& s = *_systems;
    s.time.BeginFrame(realSeconds);
    s.input.BeginFrame();
    s.canvases.ProcessInput();

    s.scene.StartNewComponents();

    // Runs as many times as the clock has steps due, perhaps not at all, so per-frame work belongs
    // in Update.
    while (s.time.TakeFixedStep()) {
        s.scene.Run(Step::Fixed);
        s.physics.Step(FrameTime::kFixedDelta);
    }
    s.physics.Interpolate(s.time.FixedStepFraction());

    s.scene.Run(Step::Update);
    s.timers.Tick();
    s.tweens.Tick(s.time.Delta());
    s.scene.Run(Step::Animate);
    s.scene.Run(Step::Late);
    // After Late, so that trails are laid from where objects end up in this frame.
    s.renderWorld.Tick();
    _onFrameReady.Execute();

    // An empty std::function throws when called, and the default argument is empty.
    if (draw) draw();
    s.scene.EndFrame();
    _onFrameEnded.Execute();
}

Scene& Runtime::Scene() {
    return _systems->scene;
}

Input& Runtime::Input() {
    return _systems->input;
}

Screen& Runtime::Screen() {
    return _systems->screen;
}

FrameTime& Runtime::Time() {
    return _systems->time;
}

}  // namespace Engine
