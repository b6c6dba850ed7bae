#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/mesh.h"
#include "foundation/namespaces.h"

namespace Town {

/// One model of assets/models, meshed. See docs/models.md.
struct Model {
    /// A piece that can move. Its mesh has the model's axes and the pivot as its origin.
    struct Part {
        std::string name;
        Vec3 pivot;
        SharedMesh mesh;
    };
    /// A place where the game puts something of its own.
    struct Anchor {
        std::string name;
        Vec3 position;
        Quat rotation;
    };

    /// Asking for what the model lacks is a FatalError.
    const Part& PartNamed(std::string_view partName) const;
    const Anchor& AnchorNamed(std::string_view anchorName) const;

    std::string name;
    /// Everything, with the parts at rest.
    SharedMesh mesh;
    /// Everything but the parts.
    SharedMesh body;
    /// Mirrored and repeated parts share their name.
    std::vector<Part> parts;
    std::vector<Anchor> anchors;
    /// The boxes that nothing should pass through.
    std::vector<Bounds> solids;
};

/// What a car rig needs of a model. The origin is on the ground and the nose points along +z.
struct CarLook {
    SharedMesh body;
    /// Centred on its axle, which runs along x. It suits both sides.
    SharedMesh wheel;
    /// The centres of the right-hand wheels; negate x for the left.
    Vec3 frontWheel, rearWheel;
    /// The body's width, its height above the ground and its length.
    Vec3 size;
};

}  // namespace Town
