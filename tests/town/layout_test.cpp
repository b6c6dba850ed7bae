/*
 * Tests the routes over the town's road grid and the errors for faulty data. The route tests use
 * the layout from the default assets, so their lengths hold for that town and change with its
 * roads; the faulty grids are written out in the test itself.
 */
#include "town/scenery/layout.h"

#include <gmock/gmock.h>

#include "engine/core/error.h"

namespace Town {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class LayoutTest : public testing::Test {
protected:
    Layout layout{Assets(Assets::DefaultFolder())};
};

// Ends beside a road are moved onto it, so from x 40 to x 20 is 20 long despite the different z.
// Across the town is 352 + 228 = 580 with one corner, hence three points. Round the home lot is
// 130 straight on plus 64 out and 64 back, 258, with four corners.
TEST_F(LayoutTest, RoutesAreShortestWithTheFewestTurns) {
    struct Case {
        const char* name;
        Vec3 from, to;
        float length;
        std::size_t points;
    };
    const Case cases[] = {
        {"to where it starts", {10, 0, 3}, {10, 0, -3}, 0, 1},
        {"within one stretch", {40, 0, 3}, {20, 0, -3}, 20, 2},
        {"straight over junctions", {-150, 0, 64}, {150, 0, 64}, 300, 2},
        {"across the town", {-160, 0, -128}, {192, 0, 100}, 580, 3},
        {"round the home lot", {-64, 0, -100}, {-64, 0, 30}, 258, 6},
    };
    for (const Case& trip : cases) {
        const std::vector<Vec3> route = layout.Route(trip.from, trip.to);
        float length = 0;
        for (std::size_t i = 1; i < route.size(); ++i) length += glm::distance(route[i - 1], route[i]);
        EXPECT_FLOAT_EQ(length, trip.length) << trip.name;
        EXPECT_EQ(route.size(), trip.points) << trip.name;
    }
}

TEST_F(LayoutTest, RoutesBetweenAllLotsKeepToTheRoads) {
    for (const Layout::Lot& from : layout.Lots()) {
        for (const Layout::Lot& to : layout.Lots()) {
            const std::vector<Vec3> route = layout.Route(from.centre, to.centre);
            EXPECT_EQ(route.back(), layout.Roads().Nearest(to.centre));
            for (std::size_t i = 1; i < route.size(); ++i) {
                // Samples each leg at its start and every eighth up to 7/8. Its end is the start
                // of the next leg, and the last point is checked above.
                for (float part = 0; part < 1; part += 0.125f) {
                    const Vec3 point = Lerp(route[i - 1], route[i], part);
                    // A point is on a road just when it is its own nearest road point.
                    ASSERT_EQ(layout.Roads().Nearest(point), point) << from.plan << " to " << to.plan;
                }
            }
        }
    }
}

TEST_F(LayoutTest, MistakesAreNamed) {
    EXPECT_THAT([&] { layout.Site("Harbour"); }, ThrowsMessage<FatalError>(HasSubstr("Harbour")));
    const std::pair<const char*, const char*> faultyRoads[] = {
        {R"({"x": [0, 50], "z": [0, 64], "leftOut": []})", "x[1]"},
        {R"({"x": [0, 64], "z": [0, 64], "leftOut": [[32, 32]]})", "leftOut[0]"},
    };
    for (const auto& roads : faultyRoads) {
        // The text is parsed inside the lambda, so an error from parsing or from building the grid
        // is caught alike. The message must name the entry at fault.
        EXPECT_THAT([&] { RoadGrid(DataNode::Parse(roads.first, "layout.json")); },
                    ThrowsMessage<FatalError>(HasSubstr(roads.second)));
    }
}

}  // namespace
}  // namespace Town
