/*
 * Checks the real town's scenery as a player meets it: what must stay free, where one can walk,
 * what the camera loses sight of and where signs point. Ground is treated as cells one metre
 * apart. WalkEverywhere floods them from the middle of the town using physics queries, and
 * FindHiddenCells projects the scenery's triangles onto them. The last two tests compare such sets
 * with each other or with what is open to the sky.
 */
#include <set>

#include "engine/render/mesh_renderer.h"
#include "town/scenery/plan_library.h"
#include "town/scenery_fixture.h"
#include "town/screens/world_widgets.h"

namespace Town {
namespace {

/// A cell of ground, in whole metres east and north.
using Cell = std::pair<int, int>;

Vec3 PointOf(Cell cell) {
    return {cell.first, 0, cell.second};
}

class SceneryTest : public SceneryFixture {
protected:
    /// Every cell that can be walked to from the middle of the town, as far as the end of the ground.
    std::set<Cell> WalkEverywhere() {
        std::set<Cell> reached{{0, 0}};
        std::vector<Cell> unexplored{{0, 0}};
        while (!unexplored.empty()) {
            const auto [x, z] = unexplored.back();
            unexplored.pop_back();
            // The ray reaches from a metre above the ground to a metre below it. Stopping at the
            // first miss matters, because beyond the ground nothing would block the fill and it
            // would go on without end.
            if (!physics.Raycast({PointOf({x, z}) + kUp, -kUp}, 2)) {
                ADD_FAILURE() << "One can walk off the ground at " << x << ", " << z;
                break;
            }
            for (const Cell& next : {Cell{x + 1, z}, Cell{x - 1, z}, Cell{x, z + 1}, Cell{x, z - 1}}) {
                // The insertion comes second so that blocked cells are never recorded as reached.
                // It succeeds once per cell, which keeps a cell from being queued twice.
                if (IsClear(PointOf(next), 0.7f, 0.7f) && reached.insert(next).second) unexplored.push_back(next);
            }
        }
        return reached;
    }

    /// The cells where the scenery comes between a figure's chest and the camera.
    std::set<Cell> FindHiddenCells() {
        std::set<Cell> hidden;
        for (MeshRenderer* renderer : scenery.GetAllInChildren<MeshRenderer>()) {
            // The mesh is demanded before the settings are read for it.
            renderer->DemandMesh();
            const Mesh& mesh = *renderer->Settings().mesh;
            for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
                // Positions are used as they stand in the mesh, without the object's transform, so
                // they have to be in the town's own coordinates already.
                const auto corner = [&](int which) { return mesh.vertices[mesh.indices[i + which]].position; };
                AddCellsBehind({corner(0), corner(1), corner(2)}, hidden);
            }
        }
        return hidden;
    }

private:
    // Slides each corner along the camera's line of sight to chest height and marks the cells
    // under the resulting flat triangle. Triangles that nowhere rise above the chest are dropped
    // first, as they cannot come between it and the camera.
    static void AddCellsBehind(std::array<Vec3, 3> triangle, std::set<Cell>& hidden) {
        constexpr float kChestHeight = 1;
        if (std::ranges::max(triangle, {}, [](Vec3 corner) { return corner.y; }).y <= kChestHeight) return;
        Bounds extent;
        for (Vec3& corner : triangle) {
            // With a pitch of 45 degrees, a corner 3 m up would hide a chest 2 m further north; a
            // flatter view moves it further.
            corner = {corner.x, 0, corner.z + (corner.y - kChestHeight) / std::tan(glm::radians(kCameraPitch))};
            extent.Include(corner);
        }
        // Rounding up starts at the first whole cell inside the extent.
        for (int x = std::ceil(extent.min.x); x <= extent.max.x; ++x) {
            for (int z = std::ceil(extent.min.z); z <= extent.max.z; ++z) {
                // Holds for points on the edge too, so cells on the seam between two triangles are
                // not lost. All three sides can hold only for a triangle wound clockwise from
                // above, so those that face away from the camera add no area.
                const auto isRightOf = [&](int side) {
                    return glm::cross(triangle[(side + 1) % 3] - triangle[side], PointOf({x, z}) - triangle[side]).y >=
                           0;
                };
                if (isRightOf(0) && isRightOf(1) && isRightOf(2)) hidden.insert({x, z});
            }
        }
    }
};

TEST_F(SceneryTest, NothingSolidStandsOnRoadsPavementsOrTheGroundThatTheGameUses) {
    constexpr float kClearWidth = 16.4f;
    for (const auto& [from, to] : layout.Roads().Stretches()) {
        // The width is added to both directions: a stretch 64 m long to the east becomes 80.4 x
        // 16.4, reaching 8.2 m past each end and so over the junctions. This needs from to be the
        // western or southern end.
        const Vec3 size = to - from + kClearWidth;
        EXPECT_TRUE(IsClear((from + to) / 2.0f, size.x, size.z)) << "north or east of " << from.x << ", " << from.z;
    }

    struct Reserved {
        std::string site;
        float west, south, east, north;
    };
    // Metres from the middle of each site. A site listed more than once has an area that is no
    // single rectangle. The racing hall's leave a strip from -13.15 to -12.65 unchecked west of
    // 8.05, and the station's one from -15.3 to -14.7.
    std::vector<Reserved> areas = {
        {"home", -23, -24, 23, 24},
        {"home", -41, -24, 41, 9},
        {"mall", -23, -24, 23, 9.1f},
        {"school", -14.9f, -24, 14.9f, -3},
        {"casino", -15.9f, -24, 15.9f, -4},
        {"racing_hall", -13.9f, -24, 13.9f, -13.15f},
        {"racing_hall", 8.05f, -24, 13.9f, -6},
        {"racing_hall", -13.9f, -12.65f, 13.9f, -6},
        {"station", -13, -24, 13, -15.3f},
        {"station", -13, -14.7f, 13, 9},
        {"field", -20, -24, 20, 20},
        {"maze", -21, -21, 21, 21},
    };
    for (const Layout::Lot& lot : layout.Lots()) {
        // Taxi stops are told by a capital first letter. The test for an empty name must come
        // first, as front() needs a character.
        const bool isTaxiStop = !lot.site.empty() && std::isupper(lot.site.front());
        if (isTaxiStop) areas.push_back({lot.site, -11, -24, 11, -15.5f});
    }
    for (const auto& [site, west, south, east, north] : areas) {
        // For the mall this gives a centre 7.45 m south of the site and a depth of 33.1 m.
        const Vec3 centre = layout.Site(site) + Vec3(west + east, 0, south + north) / 2.0f;
        EXPECT_TRUE(IsClear(centre, east - west, north - south)) << site;
    }
}

TEST_F(SceneryTest, EveryWalledCornerAtAJunctionIsSlantedForACarThatCutsIt) {
    // From the junction, along both roads: on the pavement, where a lot's walls would meet, and well inside them.
    constexpr float kPavement = 7, kSquareCorner = 8.7f, kInsideTheWalls = 10;
    const auto isSolid = [this](Vec3 point) {
        return !physics.IsFree(Volume::Box(point + kUp, Vec3(0.2f)), MaskOf(Game::Layers::Default));
    };
    int walled = 0;
    for (const Vec3 junction : layout.Roads().Junctions()) {
        for (const Vec3 side : {Vec3(1, 0, 1), Vec3(1, 0, -1), Vec3(-1, 0, 1), Vec3(-1, 0, -1)}) {
            // A walled corner is solid 10 m out along both roads but free where either distance is
            // only 7 m. Open lots and buildings that reach the pavement are passed over.
            const bool isCorner = isSolid(junction + side * kInsideTheWalls) &&
                                  !isSolid(junction + side * Vec3(kPavement, 0, kInsideTheWalls)) &&
                                  !isSolid(junction + side * Vec3(kInsideTheWalls, 0, kPavement));
            if (!isCorner) continue;
            ++walled;
            EXPECT_FALSE(isSolid(junction + side * kSquareCorner)) << junction.x << ", " << junction.z;
        }
    }
    // Without this, the test would also pass if no corner were recognised at all.
    EXPECT_GT(walled, 40);
}

TEST_F(SceneryTest, TheJunctionsAtEitherEndOfTheRacingHallsRoadPointAlongItToTheHall) {
    constexpr float kBesideTheJunction = 18;
    PlanLibrary plans(assets, models);
    // Signs are recognised by the address of their model, so the plans must be built on this same
    // library.
    const Model* const pointing[] = {&models.Model("racing_hall_sign_west"), &models.Model("racing_hall_sign_east")};
    std::vector<Plan::Prop> signs;
    for (const Layout::Lot& lot : layout.Lots()) {
        for (const Plan::Prop& prop : plans.Named(lot.plan).props) {
            if (std::ranges::count(pointing, prop.model))
                signs.push_back({prop.model, Compose(lot.centre, kNoRotation) * prop.transform});
        }
    }
    const Vec3 front = layout.Roads().Nearest(layout.Site("racing_hall") - kForward * 32.0f);
    for (const float side : {-1.0f, 1.0f}) {
        const Vec3 junction = front + kRight * (side * kBlockSize / 2);
        // The sign on that side points back along the road, towards the hall.
        const auto isBesideIt = [&](const Plan::Prop& sign) {
            const Vec3 at = sign.transform[3];
            // West of the hall side is -1, which picks index 1, the sign that points east. Height
            // is dropped before measuring the distance.
            return sign.model == pointing[side < 0] && glm::distance(at * Vec3(1, 0, 1), junction) < kBesideTheJunction;
        };
        EXPECT_TRUE(std::ranges::any_of(signs, isBesideIt)) << junction.x << ", " << junction.z;
    }
}

TEST_F(SceneryTest, NobodyCanLeaveTheTownOrBePutDownWhereTheyCouldNotHaveGone) {
    const std::set<Cell> reached = WalkEverywhere();
    const Vec3 maze = layout.Site("maze");
    EXPECT_FALSE(reached.contains({maze.x, maze.z}));

    const Bounds roads = layout.Roads().Extent();
    constexpr int kBeyondTheRoads = 20;
    for (int x = roads.min.x - kBeyondTheRoads; x < roads.max.x + kBeyondTheRoads; ++x) {
        for (int z = roads.min.z - kBeyondTheRoads; z < roads.max.z + kBeyondTheRoads; ++z) {
            const Vec3 point = PointOf({x, z});
            // What remains are cells with room for a figure that cannot be walked to. The cheap
            // lookup goes first to spare a physics query.
            if (reached.contains({x, z}) || !IsClear(point, 0.7f, 0.7f)) continue;
            ASSERT_FALSE(IsOpenToTheSky(point)) << x << ", " << z;
        }
    }
}

TEST_F(SceneryTest, NothingWiderThanALampHidesThePlayer) {
    const std::set<Cell> hidden = FindHiddenCells();
    // Proves that the projection finds something; with an empty set the loop below would pass
    // without checking anything.
    ASSERT_TRUE(hidden.contains({32, -34})) << "just behind the bakery";
    for (const auto& [x, z] : WalkEverywhere()) {
        // One hidden cell alone is allowed, two side by side from west to east are not. Looking
        // only east is enough, since a pair is met from its western cell.
        EXPECT_FALSE(hidden.contains({x, z}) && hidden.contains({x + 1, z})) << x << ", " << z;
    }
}

}  // namespace
}  // namespace Town
