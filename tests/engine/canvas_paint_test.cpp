/*
 * Checks what canvases paint by looking at the triangles in a draw list, not at finished pixels.
 * Draw runs a frame first and then collects both screen bands into one list, whose bounds, area,
 * vertex count, colours or batches the tests measure. Vertex positions are in pixels, half the
 * canvas units that AddBox takes.
 */
#include <gmock/gmock.h>

#include "engine/core/error.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/font.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprites.h"
#include "support/canvas_fixture.h"

namespace Engine {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

class CanvasPaint : public CanvasFixture {
protected:
    DrawList Draw() {
        StepFrames(1);
        DrawList list;
        for (const CanvasBand band : {CanvasBand::LowScreen, CanvasBand::Screen}) canvases.DrawScreen(band, list);
        return list;
    }

    Bounds DrawnBounds() {
        Bounds bounds;
        for (const DrawList::Vertex& vertex : Draw().vertices) bounds.Include(vertex.position);
        return bounds;
    }

    /// In square pixels.
    float DrawnArea() {
        const DrawList list = Draw();
        float area = 0;
        for (std::size_t i = 0; i < list.indices.size(); i += 3) {
            const auto corner = [&](int offset) { return list.vertices[list.indices[i + offset]].position; };
            // The cross product of two sides is twice the area of the triangle. Triangles that
            // overlap count twice.
            area += glm::length(glm::cross(corner(1) - corner(0), corner(2) - corner(0))) / 2;
        }
        return area;
    }

    Sprites& sprites = services.Resolve<Sprites>();
};

TEST_F(CanvasPaint, AFilledImageCoversItsShare) {
    for (const FillMethod method : {FillMethod::Horizontal, FillMethod::Radial}) {
        GameObject& box = AddBox(screen, {0, 0, 200, 200});
        auto& image = box.Add<Image>(Image::Setup{.sprite = sprites.RoundedRect(20), .fillMethod = method});
        for (const float amount : {0.0f, 0.125f, 0.5f, 0.625f, 0.875f, 1.0f}) {
            image.SetFillAmount(amount);
            // A box of 200 units is 100 pixels wide, so 0.125 must give 1250. The rounded corners
            // do not lessen this, since the area is that of the mesh and not of the picture on it.
            EXPECT_NEAR(DrawnArea(), amount * 100 * 100, 1) << amount;
        }
        image.SetFillAmount(0.25f);
        // At a quarter the horizontal fill still begins at the left edge, while the radial one
        // covers the upper right quarter, from (50, 50) on.
        EXPECT_NEAR(DrawnBounds().min.x, method == FillMethod::Radial ? 50 : 0, 0.01f);
        EXPECT_NEAR(DrawnBounds().min.y, method == FillMethod::Radial ? 50 : 0, 0.01f);
        // Hidden, so that the next method is measured alone.
        box.SetActive(false);
    }
}

TEST_F(CanvasPaint, WhatIsClippedFadedOrOffScreenIsNotDrawn) {
    AddBox(screen, {-500, 0, 200, 200}).Add<Image>(Image::Setup{});
    GameObject& window = AddBox(screen, {100, 100, 200, 200});
    GameObject& content = AddBox(window, {0, 0, 200, 900});
    content.Add<Image>(Image::Setup{});
    // Disabling the scroll view does not end its clipping: of the 900 units of content, the 200
    // inside the window are drawn.
    window.Add<ScrollView>(ScrollView::Setup{RectTransform::Of(content)}).SetEnabled(false);
    EXPECT_NEAR(DrawnArea(), 100 * 100, 1);

    auto& group = window.Add<CanvasGroup>(CanvasGroup::Setup{.alpha = 0.2f});
    // An alpha of 0.2 is 0.2 * 255 = 51 in a vertex colour.
    EXPECT_EQ(Draw().vertices.front().color.a, 51);
    group.SetAlpha(0);
    EXPECT_TRUE(Draw().vertices.empty());
}

TEST_F(CanvasPaint, TextIsCentredAndKeptInsideItsRectangle) {
    auto& label =
        AddBox(screen, {200, 200, 400, 200}).Add<Label>(Label::Setup{.text = "HOH", .size = 80, .wrap = true});
    EXPECT_LT(glm::distance(DrawnBounds().Center(), Vec3(200, 150, 0)), 1.5f);
    const float oneLine = DrawnBounds().Size().y;

    for (const char* text : {"A message that needs several lines and a smaller size", "1,000,000,000,000,000"}) {
        label.SetText(text);
        const Bounds bounds = DrawnBounds();
        EXPECT_TRUE(bounds.min.x >= 98 && bounds.max.x <= 302 && bounds.min.y >= 98 && bounds.max.y <= 202) << text;
        // The box is 200 pixels wide, so text that was shrunk much further than it needs would
        // fail here.
        EXPECT_GT(bounds.Size().x, 150) << text;
    }
    label.SetText("One<br>two");
    EXPECT_GT(DrawnBounds().Size().y, 2 * oneLine);
}

TEST_F(CanvasPaint, EveryCharacterAndPictureIsOneQuad) {
    sprites.SetNamed("gem", sprites.Emoji("💎"));
    auto& label = AddBox(screen, {0, 0, 1000, 200}).Add<Label>(Label::Setup{});
    // A space and an unknown sprite draw nothing, a lone less-than sign is text, the variation
    // selector U+FE0F adds no quad to its emoji, and a UTF-8 sequence cut short still gives one.
    const std::pair<const char*, std::size_t> cases[] = {
        {"é ü", 2},      {"<sprite name=gem>12", 3}, {"<sprite name=none>1", 1}, {"1<2", 3}, {"🚕\uFE0F!", 2},
        {"a\xE2\x82", 2}};
    for (const auto& [text, quads] : cases) {
        label.SetText(text);
        EXPECT_EQ(Draw().vertices.size(), 4 * quads) << text;
    }
    label.SetText("<sprite name=gem>1234");
    label.SetMaxVisibleCharacters(2);
    // A sprite tag counts as one character, so the gem and the 1 are left, with four vertices
    // each.
    EXPECT_EQ(Draw().vertices.size(), 8u);
}

TEST_F(CanvasPaint, AScreenIsOneBatchOfAnAtlasThatRestsAndSurvivesFillingUp) {
    GameObject& box = AddBox(screen, {0, 0, 1000, 400});
    for (const Sprite& sprite : {Sprite{}, sprites.RoundedRect(20), sprites.Circle(), sprites.Emoji("🚗")}) {
        box.Add<Image>(Image::Setup{sprite});
    }
    box.Add<Label>(Label::Setup{.text = "Lap", .shrinkToFit = false, .outlineWidth = 4});
    const DrawList first = Draw();
    ASSERT_EQ(first.batches.size(), 1u);
    const auto atlas = first.batches[0].texture;
    const std::uint32_t revision = atlas->revision;
    Draw();
    EXPECT_EQ(atlas->revision, revision);

    // Every outline width has glyphs of its own.
    for (float outline = 1; Draw().batches.back().texture == atlas; ++outline) {
        Label& filler = box.Add<Label>(Label::Setup{.text = "Lap", .size = 300, .outlineWidth = outline});
        Draw();
        scene.DestroyImmediate(filler);
    }
    const DrawList afterwards = Draw();
    EXPECT_EQ(afterwards.batches.size(), 1u);
    // One batch with the old number of vertices means that the pictures and the letters all found
    // a place in the new atlas together.
    EXPECT_EQ(afterwards.vertices.size(), first.vertices.size());
}

TEST_F(CanvasPaint, AMissingFontOrEmojiIsNamed) {
    EXPECT_THAT([] { Font({.text = "nowhere.otf"}).CapHeight(); }, ThrowsMessage<FatalError>(HasSubstr("nowhere.otf")));
    EXPECT_THAT([this] { sprites.Emoji("taxi"); }, ThrowsMessage<FatalError>(HasSubstr("taxi")));
}

}  // namespace
}  // namespace Engine
