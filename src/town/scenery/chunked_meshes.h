#pragma once

#include <map>
#include <tuple>
#include <vector>

#include "engine/core/mesh.h"
#include "engine/scene/game_object.h"
#include "foundation/namespaces.h"

namespace Town {

/// Gathers things that never move into two meshes for each square of the map: one for the ground and all that is too
/// low to cast a shadow worth drawing, and one for the rest. A view then costs a few draw calls and the other squares
/// are culled. A square is only merged when it first comes into view, which keeps start-up short.
class ChunkedMeshes {
public:
    void Add(const SharedMesh& mesh, const Mat4& transform);
    /// A level rectangle.
    void AddFloor(const Bounds& area, Color color);

    /// Hands the squares over to renderers on `object`, which must stand at the origin.
    void MoveTo(GameObject& object);

private:
    /// What falls in one square, kept apart until the square is first seen and merged.
    struct Chunk {
        SharedMesh Merge() const;

        std::vector<std::pair<SharedMesh, Mat4>> copies;
        std::vector<std::pair<Bounds, Color>> floors;
        Bounds bounds;
    };

    /// The square that takes something of this extent, grown to hold it.
    Chunk& ChunkFor(const Bounds& extent, bool castsShadows);

    /// By whether it casts shadows, its column and its row.
    std::map<std::tuple<bool, int, int>, Chunk> _chunks;
};

}  // namespace Town
