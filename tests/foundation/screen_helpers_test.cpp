/*
 * Tries small helpers for panels, labels and cameras on a test canvas. Each test sets up the
 * screen, the time scale or a position, lets frames run where the helper works by frames, and
 * reads the result from the object itself.
 */
#include "foundation/components/fps_text_display.h"
#include "foundation/components/safe_area_adjuster.h"
#include "foundation/extensions/screen_rect_extensions.h"
#include "foundation/extensions/text_label_extensions.h"
#include "support/canvas_fixture.h"

namespace {

using namespace Engine;
using Components::SafeAreaAdjuster;

using ScreenHelpers = CanvasFixture;

TEST_F(ScreenHelpers, PanelsFollowTheSafeAreaAlongTheirChosenEdges) {
    struct Case {
        SafeAreaAdjuster::Setup setup;
        Vec2 lowerLeft, upperRight;
    };
    // The safe area starts at (20, 40) and measures 500 by 960, so it ends at (520, 1000). Giving
    // up the top frees the right edge as well, and giving up the bottom frees the left: a whole
    // corner goes back to the screen's.
    const Case cases[] = {{{}, {20, 40}, {520, 1000}},
                          {{.top = false}, {20, 40}, {540, 1080}},
                          {{.bottom = false}, {0, 0}, {520, 1000}},
                          {{.conformX = false}, {0, 40}, {540, 1000}},
                          {{.conformY = false}, {20, 0}, {520, 1080}}};
    for (const Case& test : cases) {
        runtime.Screen().Resize({540, 1080});
        RectTransform& panel = RectTransform::Of(screen.AddChild("Panel"));
        panel.Object().Add<SafeAreaAdjuster>(test.setup);
        StepFrames(1);
        // The second would give a negative anchor, so it changes nothing.
        for (const Rect area : {Rect{20, 40, 500, 960}, Rect{-5, -5, 100, 100}}) {
            runtime.Screen().SetSafeArea(area);
            StepFrames(1);
            // Corner 0 is the lower left and corner 2 the upper right, which together fix the
            // rectangle.
            EXPECT_LT(glm::distance(Vec2(panel.WorldCorners()[0]), test.lowerLeft), 0.01f);
            EXPECT_LT(glm::distance(Vec2(panel.WorldCorners()[2]), test.upperRight), 0.01f);
        }
    }
}

TEST_F(ScreenHelpers, ASafeAreaWithoutARectangleRemovesItsObject) {
    // This object has no RectTransform, so there is nothing to adjust.
    scene.Create("Stray").Add<SafeAreaAdjuster>();
    StepFrames(1);
    EXPECT_EQ(scene.Find("Stray"), nullptr);
}

TEST_F(ScreenHelpers, TheFrameRateIsRefreshedEveryHalfSecondOfGameTime) {
    auto& label = screen.Add<Label>(Label::Setup{});
    screen.Add<Common::Components::FPSTextDisplay>();
    // Thirty frames of a sixtieth of a second make half a second, so the label is still empty one
    // frame earlier.
    StepFrames(29);
    EXPECT_EQ(label.Text(), "");
    StepFrames(1);
    EXPECT_EQ(label.Text(), "60");

    // Both rounds run 25 frames of 0.04 seconds. At scale 0 no game time passes and the old 60
    // stays. At scale 1 the same frames give 1 / 0.04 = 25.
    for (const auto& [scale, shown] : {std::pair(0.0f, "60"), std::pair(1.0f, "25")}) {
        runtime.Time().SetScale(scale);
        for (int frame = 0; frame < 25; ++frame) runtime.Frame(0.04f);
        EXPECT_EQ(label.Text(), shown);
    }
}

TEST_F(ScreenHelpers, TextIsRevealedEvenlyAndThenLeftAlone) {
    // Four characters but five bytes in UTF-8, so the final 4 shows that characters are counted.
    auto& label = screen.Add<Label>(Label::Setup{"Café"});
    runtime.Time().SetScale(0);
    // Two seconds for four characters is half a second each, so two are visible after 1.1 seconds.
    // The scale of 0 doesn't hold this up.
    Extensions::TextLabelExtensions::ShowTextCharacterByAnimation(label, 2, false);
    EXPECT_EQ(label.MaxVisibleCharacters(), 0);
    StepSeconds(1.1f);
    EXPECT_EQ(label.MaxVisibleCharacters(), 2);
    StepSeconds(3);
    EXPECT_EQ(label.MaxVisibleCharacters(), 4);
}

TEST_F(ScreenHelpers, CornersAreCountedAsTheCameraSeesThem) {
    using namespace Extensions::ScreenRectExtensions;
    auto& camera = scene.Create("Camera").Add<Camera>(Camera::Setup{});
    auto& sign = scene.Create("Sign").Add<RectTransform>(RectTransform::Setup{.sizeDelta = {2, 2}});
    // The sign is 2 wide. At x = 4 its corners lie at 3 and 5, and just the nearer pair is in
    // view. At x = 9 all four are outside.
    for (const auto& [x, corners] : {std::pair(0, 4), std::pair(4, 2), std::pair(9, 0)}) {
        sign.Transform().SetPosition({x, 0, 10});
        EXPECT_EQ(CountCornersVisibleFrom(sign, camera), corners);
    }
    // The sign still stands at x = 9, so its lower left corner is (8, -1). The scale stretches the
    // size from 2 by 2 to 4 by 6 and leaves that corner in place.
    EXPECT_EQ(GetWorldRect(sign, {2, 3}), (Rect{8, -1, 4, 6}));
}

}  // namespace
