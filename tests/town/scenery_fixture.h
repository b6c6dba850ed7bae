#pragma once

#include "engine/physics/physics_world.h"
#include "game/data/layers.h"
#include "support/engine_fixture.h"
#include "town/scenery/scenery.h"

/// The real town's scenery and nothing else.
class SceneryFixture : public EngineFixture {
protected:
    using Vec3 = Engine::Vec3;

    SceneryFixture() { StepFrames(1); }

    /// Whether a figure or a car could be anywhere in a rectangle of ground.
    bool IsClear(Vec3 centre, float width, float depth) {
        const auto space = Engine::Volume::Box(centre + Engine::kUp, {width, 1.8f, depth});
        return physics.IsFree(space, Engine::MaskOf(Game::Layers::Default));
    }

    /// Whether a stuck car could be put down at a point: the first thing seen from the sky is the ground.
    bool IsOpenToTheSky(Vec3 point) {
        const auto hit = physics.Raycast({point + Engine::kUp * 100.0f, -Engine::kUp}, 150);
        return hit && hit->collider->Object().Layer() == Game::Layers::Driveable;
    }

    Engine::Assets assets{Engine::Assets::DefaultFolder()};
    Town::ModelLibrary models{assets};
    Town::Layout layout{assets};
    Engine::GameObject& scenery = Town::BuildScenery(scene, layout, models, assets);
    Engine::PhysicsWorld& physics = services.Resolve<Engine::PhysicsWorld>();
};
