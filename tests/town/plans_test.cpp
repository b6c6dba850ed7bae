#include <gmock/gmock.h>

#include <algorithm>

#include "support/engine_fixture.h"
#include "town/scenery/plan_library.h"

namespace Town {
namespace {

class PlansTest : public EngineFixture {
protected:
    const Plan& Define(const std::string& entries) {
        const std::string name = "sample" + std::to_string(_samples++);
        plans.Add(DataNode::Parse("{\"" + name + "\": [" + entries + "]}", "samples.json"));
        return plans.Named(name);
    }

    /// How far east each copy of a model stands, from west to east.
    static std::vector<float> Places(const Plan& plan, std::string_view model) {
        std::vector<float> places;
        for (const Plan::Prop& prop : plan.props) {
            if (prop.model->name == model) places.push_back(prop.transform[3].x);
        }
        std::ranges::sort(places);
        return places;
    }

    Assets assets{Assets::DefaultFolder()};
    ModelLibrary models{assets};
    PlanLibrary plans{assets, models};

private:
    int _samples = 0;
};

// An opening leaves out whatever reaches into it, through includes, copies and mirrors, and keeps what only touches
// its edge; a line stops exactly at the edge, and ground and walls stay.
TEST_F(PlansTest, AnOpeningCutsLinesAtItsEdgeAndLeavesOutWhatReachesIntoIt) {
    // Benches are 2 m long: of those mirrored to the east, the one at 3 touches the opening and the one at 6 is in it.
    const Plan& whole = Define(R"({"model": "bench", "at": [-6, 0, 0], "repeat": [2, [3, 0, 0]], "mirror": "x"},
                                  {"line": "brick_wall", "through": [[-10, 2], [10, 2]]},
                                  {"ground": "gravel", "area": [-10, -1, 10, 1]},
                                  {"closed": [8, -1, 9, 1]})");
    const Plan& opened = Define(R"({"plan": "sample0", "open": [4, -5, 12, 6]})");

    EXPECT_THAT(Places(whole, "bench"), testing::ElementsAre(-6, -3, 3, 6));
    EXPECT_THAT(Places(opened, "bench"), testing::ElementsAre(-6, -3, 3));
    Bounds wall;
    for (const Plan::Prop& prop : opened.props) {
        if (prop.model->name != "brick_wall") continue;
        const Bounds panel = prop.model->mesh->bounds.Transformed(prop.transform);
        wall.Include(panel.min);
        wall.Include(panel.max);
    }
    EXPECT_NEAR(wall.min.x, -10, 1e-4f);
    EXPECT_NEAR(wall.max.x, 4, 1e-4f);
    EXPECT_EQ(opened.patches.size(), whole.patches.size());
    EXPECT_EQ(opened.solids.size(), whole.solids.size());
}

}  // namespace
}  // namespace Town
