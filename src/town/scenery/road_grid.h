#pragma once

#include <vector>

#include "engine/core/data_node.h"
#include "foundation/namespaces.h"

namespace Town {

/// From one junction to the next, which is what the plans of the streets and the lots are drawn for.
inline constexpr float kBlockSize = 64;
/// From a road's centre line to the back of its pavement, where the lots begin.
inline constexpr float kStreetHalfWidth = 9;

/// The centre lines of the town's roads, which all run east or north.
class RoadGrid {
public:
    /// The road between two neighbouring junctions, from its west or south end.
    struct Stretch {
        Vec3 from, to;
    };

    /// From the "roads" of assets/town/layout.json.
    explicit RoadGrid(const DataNode& roads);

    const std::vector<Vec3>& Junctions() const { return _junctions; }
    const std::vector<Stretch>& Stretches() const { return _stretches; }
    /// The box around the centre lines.
    Bounds Extent() const;
    /// Whether a road leaves a junction along `direction`, a unit axis.
    bool Leaves(Vec3 junction, Vec3 direction) const;

    /// The point on a centre line that is nearest to `point`.
    Vec3 Nearest(Vec3 point) const;
    /// The two ends and the corners of the shortest way from Nearest(from) to Nearest(to), and of equally short ways
    /// the one with the fewest turns. It is a single point when both are the same.
    std::vector<Vec3> Route(Vec3 from, Vec3 to) const;

private:
    std::vector<Vec3> NextStops(Vec3 point, Vec3 goal) const;

    std::vector<Vec3> _junctions;
    std::vector<Stretch> _stretches;
};

}  // namespace Town
