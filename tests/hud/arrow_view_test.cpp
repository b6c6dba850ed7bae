/*
 * Sets goals around a player on an empty lawn and checks the arrow on the screen that leads to
 * them: how far it is pushed from its anchor, where it points, what it keeps clear of and when it
 * gives way. LeadTo makes a real marker, hands it to the view and steps a few frames, so positions
 * are read only after the view has reacted. Places on the screen are compared in pixels, over a
 * range of phone sizes. Routes are tested by putting the player on their points and reading which
 * marker the view leads to next.
 */
#include "hud/arrow_view.h"

#include <fmt/format.h>

#include <string>

#include "engine/core/assets.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/label.h"
#include "engine/ui/rect_transform.h"
#include "game/data/layers.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/destination_point.h"
#include "game/objects/destination_points.h"
#include "hud/game_ui.h"
#include "hud/hud_fixture.h"
#include "hud/info_view.h"
#include "hud/ui_button.h"
#include "support/screen_rects.h"
#include "town/templates/markers.h"

namespace {

using namespace Engine;
using namespace Game;

/// How far apart two boxes are at their nearest; 0 where they meet.
float Gap(const Rect& a, const Rect& b) {
    // On each axis at most one of the two differences is positive, and neither is where the boxes
    // overlap. With 3 between them in x and 4 in y the gap is 5.
    const Vec2 apart = glm::max(glm::max(a.Min() - b.Max(), b.Min() - a.Max()), Vec2(0));
    return glm::length(apart);
}

class ArrowViewTest : public HudFixture {
protected:
    UI::ArrowView& View() { return Get<UI::ArrowView>(); }
    Transform& ScreenArrow() { return View().Object().FindChild("Arrow")->Transform(); }
    // Visibility is read from the canvas above the arrow, so the arrow's own object may be active
    // while nothing shows.
    bool ScreenArrowShows() { return View().Object().FindChild("Arrow")->GetInParents<Canvas>()->Enabled(); }
    /// Where the arrow stands when the goal is straight ahead at its own distance: the middle of its parent.
    Vec2 AnchorPixel() { return PixelsOf(RectTransform::Of(*ScreenArrow().Object().Parent())).Center(); }

    // Every call makes a new goal and leaves the earlier ones in the scene. The marker is returned
    // so that a test can watch or destroy it.
    Objects::DestinationArrow& LeadTo(Vec3 goal) {
        auto& marker = Town::BuildDestinationArrow(Scene().Create("Goal"), Get<Town::ModelLibrary>(), goal);
        View().SetDestination(&marker);
        StepFrames(3);
        return marker;
    }

    // Points are collected in the order of the stops, which is the order the route is meant to be
    // walked in.
    Objects::DestinationPoints& BuildRoute(std::initializer_list<Vec3> stops) {
        GameObject& route = Scene().Create("Route");
        std::vector<Objects::DestinationPoint*> points;
        for (const Vec3 stop : stops) {
            GameObject& point = route.AddChild("Point", stop);
            auto& marker = Town::BuildDestinationArrow(point, Get<Town::ModelLibrary>());
            // The stops used below are five metres apart, so the player stands in one zone at a
            // time.
            Town::AddZone(point, Layers::Zone, {2, 2});
            points.push_back(&point.Add<Objects::DestinationPoint>(marker));
        }
        return route.Add<Objects::DestinationPoints>(points);
    }
};

TEST_F(ArrowViewTest, IsPushedTowardsTheGoalsSideUntilAFullPushOnEveryPhone) {
    // Read from the game's own data, so the test follows when the full push is tuned.
    const Vec2 fullPush = Assets(Assets::DefaultFolder()).Load("hud.json")["arrow"]["fullPushMetres"].AsVec2();
    // Along one axis, with the goal far off along the other, so that its marker is out of sight.
    struct Case {
        // 0 is x and 1 is the world's z, which the arrow shows as up and down. The same index
        // picks from the goal, the full push and the letters in the message.
        int axis;
        float side;
        Vec2 farAlongTheOther;
    };
    const Case cases[] = {{0, 1, {0, -60}}, {0, -1, {0, -60}}, {0, 1, {0, -150}},
                          {1, 1, {60, 0}},  {1, -1, {60, 0}},  {1, -1, {-60, 0}}};
    Start(OnTheLawn());
    for (const glm::ivec2 phone : kPhones) {
        Get<Screen>().Resize(phone);
        for (const Case& test : cases) {
            const std::string where =
                fmt::format("{} x {}, {} along {}", phone.x, phone.y, test.side > 0 ? "+" : "-", "xz"[test.axis]);
            // From the anchor, in pixels, along the axis.
            const auto pushFor = [&](float shareOfFullPush) {
                // For axis 0, side -1 and a half push, the goal ends up at half the full push to
                // the left and 60 metres back.
                Vec2 way = test.farAlongTheOther;
                way[test.axis] = test.side * fullPush[test.axis] * shareOfFullPush;
                LeadTo(kLawn + Vec3(way.x, 0, way.y));
                // These are EXPECTs because an ASSERT returns without a value and doesn't compile
                // in a lambda that returns one.
                EXPECT_TRUE(ScreenArrowShows()) << where;
                EXPECT_LT(Angle(ScreenArrow().Up(), {way.x, way.y, 0}), 10) << where << ": it points elsewhere";
                return (Vec2(ScreenArrow().Position()) - AnchorPixel())[test.axis];
            };
            // Initialised from left to right, so each goal replaces the one before and has been
            // measured by then. The last lies at twenty times the full push, to show that the push
            // is capped.
            const float none = pushFor(0), half = pushFor(0.5f), full = pushFor(1), far = pushFor(20);
            EXPECT_NEAR(none, 0, 0.5f) << where << ": pushed with the goal level";
            EXPECT_GT(half * test.side, 0) << where << ": pushed the wrong way";
            EXPECT_NEAR(half, full / 2, 0.5f) << where << ": not in proportion";
            EXPECT_NEAR(far, full, 0.5f) << where << ": pushed past a full push";
        }
    }
}

TEST_F(ArrowViewTest, KeepsClearOfEveryButtonAndOfTheHintWhereverTheGoalIsOnEveryPhone) {
    // Nearer than this share of the shorter side, an arrow pointing past a button seems to point at it.
    constexpr float kClearance = 0.02f;
    // Each way at a full push, at a part of one along either axis, and straight towards either axis.
    const Vec3 ways[] = {{0, 0, -60},    {0, 0, 150},   {-60, 0, 0},  {60, 0, 0},     {-60, 0, -60}, {60, 0, -60},
                         {-60, 0, 150},  {60, 0, 150},  {1, 0, 150},  {-1, 0, -60},   {60, 0, 5},    {-60, 0, -5},
                         {1.5f, 0, -40}, {-60, 0, -10}, {150, 0, 12}, {-1.5f, 0, -90}};
    Start(OnTheLawn());
    // A stuck car brings up the Home button above the row.
    Get<UI::GameUI>().HomeButton().SetActive(true);
    const Label& hint = *Get<UI::InfoView>().Object().GetInChildren<Label>();
    for (const glm::ivec2 phone : kPhones) {
        Get<Screen>().Resize(phone);
        // On a phone of 1080 x 2340 this makes 0.02 * 1080 = 21.6 pixels.
        const float clearance = kClearance * static_cast<float>(std::min(phone.x, phone.y));
        for (const Vec3 way : ways) {
            // The toast fades some seconds after its text was set, so it is set anew for each goal
            // to keep the hint in play.
            Get<UI::InfoView>().SetText("Welcome to Lapville!<br>Drag anywhere to walk");
            LeadTo(kLawn + way);
            const std::string where = fmt::format("{} x {}, goal at ({}, {})", phone.x, phone.y, way.x, way.z);
            ASSERT_TRUE(ScreenArrowShows()) << where;

            const Rect arrow = PixelsOf(RectTransform::Of(ScreenArrow().Object()));
            EXPECT_TRUE(arrow.x >= 0 && arrow.y >= 0 && arrow.x + arrow.width <= phone.x &&
                        arrow.y + arrow.height <= phone.y)
                << where << ": the arrow reaches past the screen";
            // Asked for again for each goal and phone, as both the layout and the set of buttons
            // within reach may change.
            for (const ReachableButton& reachable : Get<CanvasSystem>().ReachableButtons()) {
                if (!IsOnScreenCanvas(reachable.button->Object())) continue;
                const float gap = Gap(arrow, PixelsOf(reachable.button->RectTransform()));
                EXPECT_GE(gap, clearance) << where << ": the arrow stands by " << reachable.name;
            }
            EXPECT_GE(Gap(arrow, PixelsOf(hint.RectTransform())), clearance) << where << ": the arrow is on the hint";
        }
    }
}

TEST_F(ArrowViewTest, GivesWayToAMarkerInSightAndGoesWithItsGoal) {
    Start(OnTheLawn());
    // Four metres ahead the goal's own marker can be seen, so the arrow on the screen isn't
    // needed.
    const auto& nearby = LeadTo(kLawn + kForward * 4.0f);
    EXPECT_FALSE(ScreenArrowShows());
    EXPECT_TRUE(nearby.Object().IsActive());

    // Taking a new destination must also switch off the marker of the old one.
    const auto& distant = LeadTo(kLawn + kRight * 60.0f);
    EXPECT_FALSE(nearby.Object().IsActive());
    View().SetDestination(nullptr);
    EXPECT_FALSE(ScreenArrowShows());
    EXPECT_FALSE(distant.Object().IsActive());

    // Here the goal vanishes while it is still the destination, so the view has to notice by
    // itself that its marker is gone.
    Scene().Destroy(LeadTo(kLawn + kRight * 60.0f).Object());
    StepFrames(2);
    EXPECT_FALSE(ScreenArrowShows());
}

TEST_F(ArrowViewTest, WalksARouteInOrderAndStaysOnItsLastPoint) {
    Start(OnTheLawn());
    Objects::DestinationPoints& route =
        BuildRoute({kLawn + kRight * 5.0f, kLawn + kRight * 10.0f, kLawn + kRight * 15.0f});
    const auto marker = [&](int index) { return &route.Points()[index]->DestinationArrow(); };
    // PlaceAt steps frames after the move, which gives the point's zone time to notice the player.
    const auto reach = [&](int index) { PlaceAt(route.Points()[index]->Transform().Position()); };
    View().SetPoints(&route);
    StepFrames(1);

    // Each pair is the point reached and the goal expected then. Point 1 is ignored while 0 is
    // due; 0 then leads to 1 and 1 to 2. From there the goal stays at 2, whether 2 or 0 is reached
    // again.
    for (const auto& [reached, goal] : {std::pair{1, 0}, {0, 1}, {1, 2}, {2, 2}, {0, 2}, {2, 2}}) {
        reach(reached);
        EXPECT_EQ(View().Destination(), marker(goal)) << "after point " << reached;
    }

    View().SetPoints(&route);
    View().SetPoints(nullptr);
    EXPECT_FALSE(route.Object().IsActive());
    // Active again, the route can notice the player once more, but a route the view has let go of
    // must not set a destination.
    route.SetActive(true);
    reach(0);
    EXPECT_EQ(View().Destination(), nullptr);
}

}  // namespace
