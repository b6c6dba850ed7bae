#include "town/scenery/scenery.h"

#include "engine/core/error.h"
#include "engine/physics/box_collider.h"
#include "game/data/layers.h"
#include "town/scenery/plan_library.h"

namespace Town {
namespace {

constexpr float kGroundThickness = 4;
constexpr float kRightAngle = 90;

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

void BuildGround(GameObject& scenery, const RoadGrid& roads) {
    const Bounds extent = roads.Extent();
    GameObject& ground = scenery.AddChild("Ground", extent.Center() - kUp * (kGroundThickness / 2));
    ground.SetLayer(Game::Layers::Driveable);
    const Vec3 margin{2 * kStreetHalfWidth, kGroundThickness, 2 * kStreetHalfWidth};
    ground.Add<BoxCollider>(BoxCollider::Setup{.size = extent.Size() + margin});
}

}  // namespace

GameObject& BuildScenery(Scene& scene, const Layout& layout, ModelLibrary& models, const Assets& assets) {
    PlanLibrary plans(assets, models);
    Plan town = plans.Named("countryside");
    PlanStreets(town, plans, layout.Roads());
    for (const Layout::Lot& lot : layout.Lots()) town.Include(plans.Named(lot.plan), Compose(lot.centre, kNoRotation));

    GameObject& scenery = scene.Create("Scenery");
    town.BuildOn(scenery);
    BuildGround(scenery, layout.Roads());
    return scenery;
}

}  // namespace Town
