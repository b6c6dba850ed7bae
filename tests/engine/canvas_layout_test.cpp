/*
 * Checks where widgets land, with sizes in canvas units and world positions in pixels. The screen
 * starts at 540 by 1080 pixels for a canvas of 1080 by 2160 units, so a position in pixels is half
 * the one in units until a test resizes the screen.
 */
#include <gmock/gmock.h>

#include "engine/ui/list_layout.h"
#include "engine/ui/scroll_view.h"
#include "support/canvas_fixture.h"

namespace Engine {
namespace {

using CanvasLayout = CanvasFixture;

TEST_F(CanvasLayout, WidgetsFollowTheirAnchorsWhenTheScreenTurns) {
    auto& panel = screen.AddChild("Panel").Add<RectTransform>(RectTransform::Stretched(40));
    auto& corner =
        panel.Object().AddChild("Corner").Add<RectTransform>(RectTransform::Setup{.anchorMin = {1, 1},
                                                                                  .anchorMax = {1, 1},
                                                                                  .pivot = {1, 1},
                                                                                  .anchoredPosition = {-20, 0},
                                                                                  .sizeDelta = {200, 100}});
    EXPECT_EQ(panel.Size(), Vec2(1000, 2080));
    // The panel's upper right corner is at (1040, 2120) units; 20 to the left of it is (1020,
    // 2120), which halves to (510, 1060).
    EXPECT_EQ(corner.Transform().Position(), Vec3(510, 1060, 0));
    EXPECT_EQ(corner.WorldCorners().front(), Vec3(410, 1010, 0));

    runtime.Screen().Resize({2160, 1080});
    StepFrames(1);
    EXPECT_EQ(panel.Size(), Vec2(2080, 1000));
    EXPECT_EQ(corner.Transform().Position(), Vec3(2100, 1040, 0));

    // No frame runs before the reads below, so the new offsets must reach the panel and its child
    // at once.
    panel.SetOffsets({10, 20}, {-30, -40});
    EXPECT_EQ(panel.WorldCorners().front(), Vec3(10, 20, 0));
    EXPECT_EQ(corner.Transform().Position(), Vec3(2110, 1040, 0));
}

TEST_F(CanvasLayout, AWidgetMovedByItsTransformStaysThere) {
    auto& box = RectTransform::Of(AddBox(screen, {0, 0, 100, 100}));
    box.Transform().SetPosition({200, 300, 0});
    EXPECT_EQ(box.AnchoredPosition(), Vec2(400, 600));
    box.SetSize({50, 50});
    EXPECT_EQ(box.Transform().Position(), Vec3(200, 300, 0));
}

TEST_F(CanvasLayout, AGridTakesTheHeightOfItsActiveRowsAndScrollsFromTopToBottom) {
    GameObject& window = AddBox(screen, {0, 0, 440, 200});
    GameObject& content = window.AddChild("Content");
    content.Add<ListLayout>(ListLayout::Setup{.columns = 2, .spacing = {20, 20}, .padding = Vec4(10)});
    auto& view = window.Add<ScrollView>(ScrollView::Setup{RectTransform::Of(content)});
    std::vector<GameObject*> cells;
    for (const float height : {100, 140, 500, 100, 100, 100}) cells.push_back(&AddBox(content, {0, 0, 1, height}));
    cells[2]->SetActive(false);

    view.SetVerticalNormalizedPosition(1);
    // The rows of active cells are 140, 100 and 100 high; two gaps of 20 and a padding of 10 above
    // and below make that 400. The hidden cell of 500 takes no place, and the cells behind it move
    // up.
    EXPECT_EQ(view.Content().Size(), Vec2(440, 400));
    EXPECT_EQ(RectTransform::Of(*cells[1]).WorldCorners()[1], Vec3(115, 95, 0));
    view.SetVerticalNormalizedPosition(0);
    EXPECT_EQ(RectTransform::Of(*cells[5]).WorldCorners()[0], Vec3(5, 5, 0));

    // The list was scrolled to an end that is no longer there.
    cells[5]->SetActive(false);
    StepFrames(1);
    canvases.VisibleLabels();
    // The content is now 140 + 20 + 100 + 20 = 280 high, so the 200 units of scrolling must shrink
    // to 80 for cell 3, now in the lowest row, to sit on the padding.
    EXPECT_EQ(RectTransform::Of(*cells[3]).WorldCorners()[0], Vec3(5, 5, 0));
}

}  // namespace
}  // namespace Engine
