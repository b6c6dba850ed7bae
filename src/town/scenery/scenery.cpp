#include "town/scenery/scenery.h"

#include <cmath>

#include "engine/core/error.h"
#include "engine/physics/box_collider.h"
#include "game/data/layers.h"
#include "town/models/model_objects.h"
#include "town/models/slanted_corners.h"
#include "town/scenery/plan_library.h"

namespace Town {
namespace {

constexpr float kGroundThickness = 4;
constexpr float kRightAngle = 90;
/// How much of each side a lot's corner at a junction gives up to a slanted wall, so that a car which cuts the corner
/// glances off it. The lots' hedges, fences and walls stand far enough back to keep inside the slant.
constexpr float kCornerBevel = 1.2f;
/// What is left of a wall after a cut may be this much thinner than it should be, or this thin and so nothing.
constexpr float kThinnest = 0.01f;
/// A lot's walls begin this close to a road's centre line, or a little farther.
constexpr float kNearestLotWall = kStreetHalfWidth - 1;

/// A kind of junction, and which of its sides have a road as its plan is drawn: north, east, south, west.
struct JunctionKind {
    const char* plan;
    bool hasRoad[4];
};
constexpr JunctionKind kJunctionKinds[] = {
    {"crossroads", {true, true, true, true}},
    {"t_junction", {false, true, true, true}},
    {"bend", {false, false, true, true}},
};

bool Fits(const JunctionKind& kind, const RoadGrid& roads, Vec3 junction, int quarterTurns) {
    constexpr Vec3 kSides[] = {{0, 0, 1}, {1, 0, 0}, {0, 0, -1}, {-1, 0, 0}};
    for (int side = 0; side < 4; ++side) {
        if (roads.Leaves(junction, kSides[(side + quarterTurns) % 4]) != kind.hasRoad[side]) return false;
    }
    return true;
}

void PlanJunction(Plan& town, PlanLibrary& plans, const RoadGrid& roads, Vec3 junction) {
    for (const JunctionKind& kind : kJunctionKinds) {
        for (int quarterTurns = 0; quarterTurns < 4; ++quarterTurns) {
            if (!Fits(kind, roads, junction, quarterTurns)) continue;
            town.Include(plans.Named(kind.plan), Compose(junction, AngleAxis(quarterTurns * kRightAngle, kUp)));
            return;
        }
    }
    throw FatalError("town/layout.json: roads must meet in crossroads, Ts or bends");
}

void PlanStreets(Plan& town, PlanLibrary& plans, const RoadGrid& roads) {
    for (const auto& [from, to] : roads.Stretches()) {
        const float yaw = from.x == to.x ? kRightAngle : 0;
        town.Include(plans.Named("street"), Compose((from + to) / 2.0f, AngleAxis(yaw, kUp)));
    }
    for (const Vec3 junction : roads.Junctions()) PlanJunction(town, plans, roads, junction);
}

/// Whether `wall` has its corner towards `junction` in the quarter that `side` points to, as a lot's wall does.
bool IsLotCornerAt(const Bounds& wall, Vec3 junction, Vec3 side, Vec3& corner) {
    corner = {side.x > 0 ? wall.min.x : wall.max.x, 0, side.z > 0 ? wall.min.z : wall.max.z};
    const Vec3 reach = (corner - junction) * side;
    const auto isNear = [](float along) { return along >= kNearestLotWall && along <= kStreetHalfWidth; };
    const Vec3 size = wall.Size();
    const float least = kCornerBevel - kThinnest;
    return wall.min.y < 0 && isNear(reach.x) && isNear(reach.z) && size.x >= least && size.z >= least;
}

/// Cuts a square off the corner of each lot's wall that faces a junction, and makes a slanted wall across it.
std::vector<TurnedBox> BevelLotCorners(std::vector<Bounds>& solids, const RoadGrid& roads) {
    constexpr Vec3 kQuarters[] = {{1, 0, 1}, {1, 0, -1}, {-1, 0, 1}, {-1, 0, -1}};
    std::vector<TurnedBox> bevels;
    std::vector<Bounds> kept;
    // A wall may have a corner at each of four junctions, so what is left of it is looked at again.
    std::vector<Bounds> pending = std::move(solids);
    while (!pending.empty()) {
        const Bounds wall = pending.back();
        pending.pop_back();
        bool isCut = false;
        for (const Vec3 junction : roads.Junctions()) {
            for (const Vec3 side : kQuarters) {
                Vec3 corner;
                if (isCut || !IsLotCornerAt(wall, junction, side, corner)) continue;
                isCut = true;
                bevels.push_back(CutCorner(wall, side, kCornerBevel, pending));
            }
        }
        if (!isCut) kept.push_back(wall);
    }
    solids = std::move(kept);
    return bevels;
}

void BuildBevels(GameObject& scenery, const std::vector<TurnedBox>& bevels) {
    for (const TurnedBox& bevel : bevels) {
        GameObject& wall = scenery.AddChild("CornerBevel", bevel.centre);
        wall.Transform().SetLocalRotation(bevel.rotation);
        wall.Add<BoxCollider>(BoxCollider::Setup{.size = bevel.size});
    }
}

void BuildGround(GameObject& scenery, const RoadGrid& roads) {
    const Bounds extent = roads.Extent();
    GameObject& ground = scenery.AddChild("Ground", extent.Center() - kUp * (kGroundThickness / 2));
    ground.SetLayer(Game::Layers::Driveable);
    const Vec3 margin{2 * kStreetHalfWidth, kGroundThickness, 2 * kStreetHalfWidth};
    ground.Add<BoxCollider>(BoxCollider::Setup{.size = extent.Size() + margin});
}

}  // namespace

Plan PlanTown(const Layout& layout, PlanLibrary& plans) {
    Plan town = plans.Named("countryside");
    PlanStreets(town, plans, layout.Roads());
    for (const Layout::Lot& lot : layout.Lots()) town.Include(plans.Named(lot.plan), Compose(lot.centre, kNoRotation));
    return town;
}

GameObject& BuildScenery(Scene& scene, const Layout& layout, ModelLibrary& models, const Assets& assets) {
    PlanLibrary plans(assets, models);
    Plan town = PlanTown(layout, plans);

    // Each wall is rounded whole, before a junction's slant cuts a strip off it, which would leave a corner too
    // slender for a round of any size. The corners that the slants will take are left to them.
    std::vector<Bounds> beforeTheSlants = town.solids;
    const std::vector<TurnedBox> slants = BevelLotCorners(beforeTheSlants, layout.Roads());
    const std::vector<RoundedCorner> rounds = RoundFreeCorners(town.solids, kFreeCornerRound, slants);
    const std::vector<TurnedBox> bevels = BevelLotCorners(town.solids, layout.Roads());
    GameObject& scenery = scene.Create("Scenery");
    town.BuildOn(scenery);
    BuildBevels(scenery, bevels);
    for (const RoundedCorner& round : rounds) AddRoundedCorner(scenery, round);
    BuildGround(scenery, layout.Roads());
    return scenery;
}

}  // namespace Town
