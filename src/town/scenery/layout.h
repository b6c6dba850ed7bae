#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/assets.h"
#include "town/scenery/road_grid.h"

namespace Town {

/// The town's plan, from assets/town/layout.json: its roads, and the lots between them.
class Layout {
public:
    /// A plot between roads, and what is to be built on it.
    struct Lot {
        Vec3 centre;
        /// Its ground and what stands on it, from assets/town/plans.
        std::string plan;
        /// The name that the game knows it by. Empty for a lot of ordinary houses.
        std::string site;
    };

    explicit Layout(const Assets& assets) : Layout(assets.Load("town/layout.json")) {}
    explicit Layout(const DataNode& file);

    const RoadGrid& Roads() const { return _roads; }
    const std::vector<Lot>& Lots() const { return _lots; }

    /// The centre of the lot of that name, such as "mall" or "Bakery". An unknown name is a FatalError.
    Vec3 Site(std::string_view name) const;
    /// The ends and corners of the best way along the roads' centre lines; see RoadGrid::Route.
    std::vector<Vec3> Route(Vec3 from, Vec3 to) const { return _roads.Route(from, to); }

private:
    RoadGrid _roads;
    std::vector<Lot> _lots;
};

}  // namespace Town
