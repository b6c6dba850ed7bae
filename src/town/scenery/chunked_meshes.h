#pragma once

#include <map>
#include <tuple>

#include "engine/scene/game_object.h"
#include "town/models/mesh_builder.h"

namespace Town {

/// Merges things that never move into two meshes for each square of the map: one for the ground and all that is too low
/// to cast a shadow worth drawing, and one for the rest. A view then costs a few draw calls, and the others are culled.
class ChunkedMeshes {
public:
    void Add(const Mesh& mesh, const Mat4& transform);
    /// Where to draw a piece of ground that lies around `point`, in world coordinates.
    MeshBuilder& GroundAt(Vec3 point) { return BuilderAt(point, false).At(Mat4(1)); }

    /// Hands the meshes over to renderers on `object`, which must stand at the origin.
    void MoveTo(GameObject& object);

private:
    MeshBuilder& BuilderAt(Vec3 point, bool castsShadows);

    /// By whether it casts shadows, its column and its row.
    std::map<std::tuple<bool, int, int>, MeshBuilder> _builders;
};

}  // namespace Town
