#include "hud/arrow_view.h"

#include <fmt/format.h>

#include <string>

#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "game/data/layers.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/destination_point.h"
#include "game/objects/destination_points.h"
#include "hud/game_ui.h"
#include "hud/hud_fixture.h"
#include "hud/ui_button.h"
#include "support/screen_rects.h"
#include "town/templates/markers.h"

namespace {

using namespace Engine;
using namespace Game;

class ArrowViewTest : public HudFixture {
protected:
    UI::ArrowView& View() { return Get<UI::ArrowView>(); }
    Transform& ScreenArrow() { return View().Object().FindChild("Arrow")->Transform(); }
    bool ScreenArrowShows() { return View().Object().FindChild("Arrow")->GetInParents<Canvas>()->Enabled(); }
    /// Where the arrow stands when the goal is straight ahead at its own distance: the middle of its parent.
    Vec2 AnchorPixel() { return PixelsOf(RectTransform::Of(*ScreenArrow().Object().Parent())).Center(); }

    /// Of the outermost canvas, which decides what is drawn over what.
    static int DrawingOrderOf(const GameObject& widget) {
        const Canvas* root = nullptr;
        for (const GameObject* above = &widget; above; above = above->Parent()) {
            if (const auto* canvas = above->Get<Canvas>()) root = canvas;
        }
        return root->Settings().sortOrder;
    }

    Objects::DestinationArrow& LeadTo(Vec3 goal) {
        auto& marker = Town::BuildDestinationArrow(Scene().Create("Goal"), Get<Town::ModelLibrary>(), goal);
        View().SetDestination(&marker);
        StepFrames(3);
        return marker;
    }

    Objects::DestinationPoints& BuildRoute(std::initializer_list<Vec3> stops) {
        GameObject& route = Scene().Create("Route");
        std::vector<Objects::DestinationPoint*> points;
        for (const Vec3 stop : stops) {
            GameObject& point = route.AddChild("Point", stop);
            auto& marker = Town::BuildDestinationArrow(point, Get<Town::ModelLibrary>());
            Town::AddZone(point, Layers::Zone, {2, 2});
            points.push_back(&point.Add<Objects::DestinationPoint>(marker));
        }
        return route.Add<Objects::DestinationPoints>(points);
    }
};

TEST_F(ArrowViewTest, IsPushedFromItsAnchorTowardsTheGoalsSideOfAnyScreen) {
    struct Case {
        glm::ivec2 screen;
        Vec3 way;
        /// A goal 3 m aside or 15 m ahead pushes it by half the screen's width less 150 pixels, or its height less 250.
        Vec2 pixels;
    };
    const Case cases[] = {
        {{1080, 2340}, {0, 0, 150}, {0, 920}},         {{1080, 2340}, {60, 0, 0}, {390, 0}},
        {{1080, 2340}, {-1.5f, 0, -60}, {-195, -920}}, {{540, 1080}, {60, 0, 60}, {120, 290}},
        {{540, 1080}, {0.75f, 0, -60}, {30, -290}},    {{360, 640}, {-60, 0, 60}, {-30, 70}},
        {{1080, 540}, {60, 0, -7.5f}, {390, -10}},
    };
    Start(OnTheLawn());
    for (const Case& test : cases) {
        SCOPED_TRACE(&test - cases);
        Get<Screen>().Resize(test.screen);
        LeadTo(kLawn + test.way);

        ASSERT_TRUE(ScreenArrowShows());
        EXPECT_NEAR(glm::distance(Vec2(ScreenArrow().Position()) - AnchorPixel(), test.pixels), 0, 0.5f);
        EXPECT_LT(Angle(ScreenArrow().Up(), {test.way.x, test.way.z, 0}), 10);
    }
}

TEST_F(ArrowViewTest, NeverHidesAButtonWhereverTheGoalIs) {
    // Behind, ahead, to either side and towards each corner.
    const Vec3 ways[] = {{0, 0, -1}, {0, 0, 1}, {-1, 0, 0}, {1, 0, 0}, {-1, 0, -1}, {1, 0, -1}, {-1, 0, 1}, {1, 0, 1}};
    Start(OnTheLawn());
    // A stuck car brings up the Home button above the row.
    Get<UI::GameUI>().HomeButton().SetActive(true);
    for (const glm::ivec2 phone : kPhones) {
        Get<Screen>().Resize(phone);
        // Only on the tallest does the push reach past the band between the balances and the buttons.
        const bool isTallest = phone == glm::ivec2{1080, 2340};
        for (const Vec3 way : ways) {
            LeadTo(kLawn + way * 150.0f);
            const std::string where = fmt::format("{} x {}, goal towards ({}, {})", phone.x, phone.y, way.x, way.z);
            ASSERT_TRUE(ScreenArrowShows()) << where;
            ASSERT_TRUE(Offers("HomeButton")) << where;

            const Rect arrow = PixelsOf(RectTransform::Of(ScreenArrow().Object()));
            EXPECT_TRUE(arrow.x >= 0 && arrow.y >= 0 && arrow.x + arrow.width <= phone.x &&
                        arrow.y + arrow.height <= phone.y)
                << where << ": the arrow reaches past the screen";
            for (const ReachableButton& reachable : Get<CanvasSystem>().ReachableButtons()) {
                if (!IsOnScreenCanvas(reachable.button->Object())) continue;
                const Rect both = Overlap(arrow, PixelsOf(reachable.button->RectTransform()));
                if (both.width == 0 || both.height == 0) continue;
                EXPECT_TRUE(isTallest) << where << ": the arrow lies on " << reachable.name;
                EXPECT_LT(DrawingOrderOf(ScreenArrow().Object()), DrawingOrderOf(reachable.button->Object()))
                    << where << ": the arrow hides " << reachable.name;
            }
        }
    }
}

TEST_F(ArrowViewTest, GivesWayToAMarkerInSightAndGoesWithItsGoal) {
    Start(OnTheLawn());
    const auto& nearby = LeadTo(kLawn + kForward * 4.0f);
    EXPECT_FALSE(ScreenArrowShows());
    EXPECT_TRUE(nearby.Object().IsActive());

    const auto& distant = LeadTo(kLawn + kRight * 60.0f);
    EXPECT_FALSE(nearby.Object().IsActive());
    View().SetDestination(nullptr);
    EXPECT_FALSE(ScreenArrowShows());
    EXPECT_FALSE(distant.Object().IsActive());

    Scene().Destroy(LeadTo(kLawn + kRight * 60.0f).Object());
    StepFrames(2);
    EXPECT_FALSE(ScreenArrowShows());
}

TEST_F(ArrowViewTest, WalksARouteInOrderAndStaysOnItsLastPoint) {
    Start(OnTheLawn());
    Objects::DestinationPoints& route =
        BuildRoute({kLawn + kRight * 5.0f, kLawn + kRight * 10.0f, kLawn + kRight * 15.0f});
    const auto marker = [&](int index) { return &route.Points()[index]->DestinationArrow(); };
    const auto reach = [&](int index) { PlaceAt(route.Points()[index]->Transform().Position()); };
    View().SetPoints(&route);
    StepFrames(1);

    for (const auto& [reached, goal] : {std::pair{1, 0}, {0, 1}, {1, 2}, {2, 2}, {0, 2}, {2, 2}}) {
        reach(reached);
        EXPECT_EQ(View().Destination(), marker(goal)) << "after point " << reached;
    }

    View().SetPoints(&route);
    View().SetPoints(nullptr);
    EXPECT_FALSE(route.Object().IsActive());
    route.SetActive(true);
    reach(0);
    EXPECT_EQ(View().Destination(), nullptr);
}

}  // namespace
