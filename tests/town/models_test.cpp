/*
 * Measures what the model library makes of small models written as inline JSON: winding, enclosed
 * volume, anchors, solids and error messages. Two tests go through the names that the library
 * itself reports instead. Define wraps a list of shapes into a new model called sample0, sample1
 * and so on, counting afresh in each test, so a later sample can include an earlier one by name.
 * ForEachTriangle serves the geometric checks, which compare or add up one vector per triangle.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/physics/box_collider.h"
#include "game/data/bodies.h"
#include "support/engine_fixture.h"
#include "town/models/model_objects.h"

namespace Town {
namespace {

class ModelsTest : public EngineFixture {
protected:
    const Model& Define(const std::string& shapes) {
        // The number is used up before anything can throw, so a sample that fails to load does not
        // share its name with the next one.
        const std::string name = "sample" + std::to_string(_samples++);
        models.Add(DataNode::Parse("{\"" + name + "\": [" + shapes + "]}", "samples.json"));
        return models.Model(name);
    }

    ModelLibrary models{Assets(Assets::DefaultFolder())};

private:
    int _samples = 0;
};

// Visits each triangle with its first corner and half the cross product of two edges. That vector
// is as long as the triangle's area and points where the winding faces: corners (0, 0, 0), (0, 0,
// 1) and (1, 0, 0) give (0, 0.5, 0).
template <class Visit>
void ForEachTriangle(const Mesh& mesh, Visit visit) {
    for (std::size_t i = 0; i < mesh.indices.size(); i += 3) {
        const Mesh::Vertex& a = mesh.vertices[mesh.indices[i]];
        const Vec3 b = mesh.vertices[mesh.indices[i + 1]].position, c = mesh.vertices[mesh.indices[i + 2]].position;
        visit(a, glm::cross(b - a.position, c - a.position) / 2.0f);
    }
}

TEST_F(ModelsTest, EveryModelLoadsWithItsTrianglesFacingAsTheyAreLit) {
    // Spells out a whole character set so that the triangles of raised letters are checked too. It
    // must be defined before Names() is called below.
    Define(R"({"text": "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789$!?-+.'", "size": 1, "height": 0.2, "color": "red"})");
    for (const std::string& name : models.Names()) {
        // An include supplies the colours that a piece leaves open, so a piece is checked through those who use it.
        if (name.starts_with("piece_")) continue;
        int backwards = 0;
        ForEachTriangle(*models.Mesh(name), [&](const Mesh::Vertex& corner, Vec3 area) {
            // Only the first corner's normal is compared. The small negative tolerance lets
            // triangles of almost no area pass.
            backwards += glm::dot(area, corner.normal) < -1e-5f;
        });
        EXPECT_EQ(backwards, 0) << name;
    }
}

TEST_F(ModelsTest, CarsPeopleAndPickUpsKeepToTheirTriangleBudgets) {
    const std::pair<std::string, std::size_t> budgets[] = {
        {"car_", 900}, {"player", 500}, {"driver_", 500}, {"passenger_", 500}, {"pickup_", 90}};
    for (const std::string& name : models.Names()) {
        for (const auto& [prefix, budget] : budgets) {
            if (!name.starts_with(prefix)) continue;
            // The limit is strict: a pickup with 89 triangles passes and one with 90 fails.
            EXPECT_LT(models.Mesh(name)->indices.size() / 3, budget) << name;
        }
    }
}

// Only a closed skin that faces outwards all over encloses the right volume.
TEST_F(ModelsTest, SolidsAreClosedAndFaceOutwardsEvenInTheMirror) {
    // Four sides keep round shapes easy to work out by hand. The cylinder of radius 1 has a square
    // base of area 2, so drawn to a point at height 3 it holds 2 * 3 / 3 = 2. The bevelled box
    // shrinks from 3 x 3 to 1 x 1 over a height of 1, which gives (9 + 3 + 1) / 3.
    const std::pair<std::string, float> solids[] = {
        {R"("box": [1, 2, 3])", 6},
        {R"("box": [2, 1, 2], "corner": 0.5, "face": "east")", 3.5f},
        {R"("box": [3, 1, 3], "bevel": 1)", 13.0f / 3},
        {R"("roof": [4, 1, 2])", 4},
        {R"("cylinder": [1, 3], "sides": 4, "top": 0)", 2},
        {R"("ball": 1, "sides": 4)", 4.0f / 3},
        {R"("ring": [1, 2], "sides": 4, "height": 1)", 6},
        {R"("profile": [[0, 0], [2, 0], [2, 1], [1, 1], [1, 2], [0, 2]], "width": 2)", 6},
        {R"("outline": [[0, 0], [0, 2], [1, 1], [2, 2], [2, 0]], "height": 1)", 3},
        {R"("rod": [[0, 0, 0], [3, -4, 0]], "radius": 1)", 10},
    };
    for (const auto& [shape, volume] : solids) {
        const Model& model = Define("{" + shape + R"(, "color": "red", "part": "whole", "mirror": "x"})");
        // The mirrored copy is a part of its own. Measuring the two separately keeps an inside-out
        // copy from cancelling against the other in one sum.
        ASSERT_EQ(model.parts.size(), 2u);
        for (const Model::Part& part : model.parts) {
            float enclosed = 0;
            ForEachTriangle(*part.mesh, [&](const Mesh::Vertex& corner, Vec3 area) {
                // Adds the signed volume of the tetrahedron between the triangle and the origin.
                // For a unit cube with one corner at the origin, the three faces through that
                // corner add 0 and the others 1/3 each, so 1 in all, or -1 if the skin is inside
                // out.
                enclosed += glm::dot(corner.position, area) / 3;
            });
            EXPECT_NEAR(enclosed, volume, 0.001f) << shape;
        }
    }
}

TEST_F(ModelsTest, IncludesAreRecolouredShadeForShadeAndBringTheirAnchorsAndSolids) {
    Define(R"({"rect": [1, 1], "color": "red.dark"}, {"anchor": "door", "at": [0, 0, 2]}, {"solid": [1, 2, 4]})");
    const Model& model = Define(R"({"model": "sample0", "at": [5, 0, 0], "turn": 90, "recolor": {"red": "blue"}})");

    // The recolouring names only red and blue, yet the shade has to carry over: red.dark becomes
    // blue.dark.
    EXPECT_EQ(model.mesh->vertices.front().color, ToBytes(models.Palette()["blue.dark"]));
    // The turn comes before the move: 90 degrees take (0, 0, 2) to (2, 0, 0), and 5 m east of that
    // is (7, 0, 0).
    EXPECT_NEAR(glm::distance(model.AnchorNamed("door").position, Vec3(7, 0, 0)), 0, 0.001f);
    const GameObject& shown = Show(scene.Create("Lot"), models, model.name, Solidity::Solid);
    // A quarter turn swaps width and depth, so the collider for [1, 2, 4] measures 4 x 2 x 1.
    EXPECT_NEAR(glm::distance(shown.Get<BoxCollider>()->Size(), Vec3(4, 2, 1)), 0, 0.001f);
}

TEST_F(ModelsTest, AnIncludeGivesTheTurnsThatItsModelNames) {
    models.Add(DataNode::Parse(
        R"({"piece_sample_door": [{"group": [{"anchor": "door", "at": [0, 0, 2]}], "turn": "way"}]})", "samples.json"));
    const Model& east = Define(R"({"model": "piece_sample_door", "turns": {"way": 90}})");
    const Model& west = Define(R"({"model": "piece_sample_door", "turns": {"way": -90}})");
    EXPECT_NEAR(glm::distance(east.AnchorNamed("door").position, Vec3(2, 0, 0)), 0, 0.001f);
    EXPECT_NEAR(glm::distance(west.AnchorNamed("door").position, Vec3(-2, 0, 0)), 0, 0.001f);
    // Adding the piece raised no error; it comes once the piece is asked for by itself, when no
    // include says what "way" is.
    EXPECT_THAT([&] { models.Model("piece_sample_door"); },
                testing::ThrowsMessage<FatalError>(testing::HasSubstr("piece_sample_door[0].turn must be a yaw")));
}

TEST_F(ModelsTest, MistakesAreReportedWithFileAndField) {
    // The case that includes itself must stay first, because only the first sample of a test is
    // called sample0. The others take later numbers, so their messages are matched from the index
    // on.
    const std::pair<std::string, std::string> mistakes[] = {
        {R"({"model": "sample0"})", "samples.json: sample0[0].model includes itself"},
        {R"({"cube": 1})", "[0].cube is not a kind of shape"},
        {R"({"ball": 1})", "[0] needs a color"},
        {R"({"ball": 1, "color": "puce"})", "[0].color must name a colour"},
        {R"({"ball": 1, "color": "red", "hip": 2})", "[0].hip is not a field of a ball"},
        {R"({"group": [{"box": [1, 0, 1]}], "color": "red"})", "[0].group[0].box must be larger than 0"},
        {R"({"text": "hi", "size": 1, "color": "red"})", "[0].text has a character"},
        {R"({"model": "unicorn"})", "[0].model must name a model"},
        {R"({"solid": [1, 1, 1], "repeat": [3]})", "[0].repeat must be"},
    };
    for (const auto& [shapes, message] : mistakes) {
        EXPECT_THAT([&] { Define(shapes); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(message)));
    }
}

// The player steps over a kerb, and where the game looks for room it feels for walls at one height: a solid must be
// low enough for the one or tall enough for the other.
TEST_F(ModelsTest, ASolidOnTheGroundIsSteppedOverOrFeltAsAWall) {
    using Game::Bodies::kFeelerHeight;
    using Game::Bodies::kStepHeight;
    // The step height itself is still allowed.
    EXPECT_EQ(Define(fmt::format(R"({{"solid": [1, {}, 0.4]}})", kStepHeight)).solids.size(), 1u);
    EXPECT_EQ(Define(fmt::format(R"({{"solid": [1, {}, 1]}})", kFeelerHeight + 0.1f)).solids.size(), 1u);
    // A solid that begins 2 m up does not stand on the ground, so it is accepted although its top
    // is far above a step.
    EXPECT_EQ(Define(R"({"solid": [1, 0.2, 1], "at": [0, 2, 0]})").solids.size(), 1u);

    // Height is judged after scaling, so a 0.2 m kerb stretched by 1.5 reaches 0.3 m. The message
    // then names the file and shape of the included model, not of the sample that stretched it.
    const std::pair<std::string, std::string> tooHigh[] = {
        {R"({"solid": [1, 0.3, 0.4]})", "[0].solid reaches 0.3 m high, above the 0.25 m that the player steps over"},
        {R"({"model": "low_kerb", "scale": [1, 1.5, 1]})", "props.json: low_kerb[1].solid reaches 0.3 m high"},
    };
    for (const auto& [shapes, message] : tooHigh) {
        EXPECT_THAT([&] { Define(shapes); }, testing::ThrowsMessage<FatalError>(testing::HasSubstr(message)));
    }
}

TEST_F(ModelsTest, AFigureSwingsItsLegsToRunAndStandsStraightAfterwards) {
    Animator& animator = BuildFigure(scene.Create("Walker"), models, "player");
    const Transform& leg = animator.Object().FindChild("leg")->Transform();
    animator.SetTrigger("run");
    StepSeconds(0.1f);
    EXPECT_GT(Angle(leg.Up(), kUp), 30);
    animator.SetTrigger("idle");
    // A single frame is all the leg gets to return upright, so idling must not leave it where the
    // swing stopped.
    StepFrames(1);
    EXPECT_NEAR(Angle(leg.Up(), kUp), 0, 0.1f);
}

}  // namespace
}  // namespace Town
