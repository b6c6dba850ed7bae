#pragma once

#include "engine/core/math.h"
#include "engine/di/container.h"
#include "game/data/bodies.h"
#include "game/forward.h"

namespace Engine {
class PhysicsWorld;
}

namespace Game::Objects {
class PositionPoints;
}

namespace Game::Controllers {

/// Finds room for a new car or driver, so that one is always placed and never on top of anything.
class FreeGround {
public:
    /// Where a thing is put down, and the way it faces.
    struct Place {
        Vec3 position;
        Quat rotation = kNoRotation;
    };

    /// `footprint` is the width and length of what is to be placed, as in `Bodies`.
    explicit FreeGround(Vec2 footprint) : _footprint(footprint) {}

    void Inject(Container& container);

    /// Whether no wall, car, driver or the walking player is in the way.
    bool IsFree(Vec3 position, float yaw) const;
    /// `wanted` itself when it is free, otherwise the nearest free ground that is not behind a wall.
    Vec3 Near(Vec3 wanted, float yaw = 0) const;
    /// Takes the first of `points` on which nothing stands; failing that, free ground near the first. Either way the
    /// thing faces as that point does.
    Place Among(Objects::PositionPoints& points) const;

private:
    bool IsInReach(Vec3 from, Vec3 to) const;

    Vec2 _footprint;
    PhysicsWorld* _physics = nullptr;
    IGameController* _gameController = nullptr;
};

}  // namespace Game::Controllers
