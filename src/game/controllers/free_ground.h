#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"
#include "engine/di/container.h"
#include "game/data/bodies.h"
#include "game/forward.h"

namespace Engine {
class FrameTime;
class PhysicsWorld;
}  // namespace Engine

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
    /// `wanted` itself when it is free, otherwise the nearest free ground that is not behind a wall; `wanted` again
    /// when there is none in reach.
    Vec3 Near(Vec3 wanted, float yaw = 0) const;
    /// Takes the first of `points` on which nothing stands; failing that, free ground near the first. Either way the
    /// thing faces as that point does.
    Place Among(Objects::PositionPoints& points) const;

private:
    /// How far the search for free ground near a place has got in this frame. What it passed over was taken, and
    /// within one frame little moves away, so a search that starts again goes on from there: putting many things
    /// down near one place, as a start or a close may, takes a time that grows with their number and not with its
    /// square. At worst it passes over a spot that was freed meanwhile, and the thing stands a little further off.
    struct Search {
        Vec3 wanted;
        float yaw = 0;
        /// The first spot that may still be free.
        int next = 0;
    };

    Search& SearchFor(Vec3 wanted, float yaw) const;
    bool IsInReach(Vec3 from, Vec3 to) const;

    Vec2 _footprint;
    PhysicsWorld* _physics = nullptr;
    IGameController* _gameController = nullptr;
    FrameTime* _frameTime = nullptr;
    mutable std::int64_t _searchesFrame = -1;
    mutable std::vector<Search> _searches;
};

}  // namespace Game::Controllers
