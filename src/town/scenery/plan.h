#pragma once

#include <span>
#include <vector>

#include "engine/scene/game_object.h"
#include "town/models/model.h"
#include "town/scenery/surface.h"

namespace Town {

/// A piece of scenery, from a garden to the whole town, before it is meshed. See docs/town.md.
struct Plan {
    /// A level rectangle of ground. It replaces whatever earlier patches put there.
    struct Patch {
        const Surface* surface;
        Bounds area;
    };
    /// A model placed in the plan's own space.
    struct Prop {
        const Model* model;
        Mat4 transform;
    };

    /// Adds a copy of another plan. Patches and solids stay aligned with the axes, so turn it by right angles only.
    void Include(const Plan& other, const Mat4& transform);
    void Place(const Model& model, const Mat4& transform);
    /// Fills a straight line with panels that take turns, each stretched a little along its x axis to fit.
    void PlaceLine(std::span<const Model* const> panels, Vec3 from, Vec3 to);

    /// Gives `object`, which must stand at the origin, the meshes and the colliders.
    void BuildOn(GameObject& object) const;

    std::vector<Patch> patches;
    std::vector<Prop> props;
    std::vector<Bounds> solids;
};

/// An unseen wall that fills an area. It reaches as far below the ground as above it, so that a car put down partly
/// inside it is pushed out sideways and not through the ground.
Bounds WallOn(Bounds area);
/// An unseen roof high over an area. A stuck car is only ever put down where the ground is open to the sky, so this
/// keeps it out without getting in anything's way.
Bounds LidOver(Bounds area);

}  // namespace Town
