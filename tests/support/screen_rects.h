#pragma once

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"

// Where widgets lie on the screen, in pixels from the bottom left.

/// The phones that every screen must suit: small, common and tall upright, and one on its side.
inline constexpr glm::ivec2 kPhones[] = {{360, 640}, {540, 1080}, {1080, 2340}, {1080, 540}};

/// What a widget covers, turned or not.
inline Engine::Rect PixelsOf(const Engine::RectTransform& rect) {
    Engine::Vec2 low(1e9f), high(-1e9f);
    for (const Engine::Vec3 corner : rect.WorldCorners()) {
        low = glm::min(low, Engine::Vec2(corner));
        high = glm::max(high, Engine::Vec2(corner));
    }
    return {low.x, low.y, high.x - low.x, high.y - low.y};
}

/// Empty, with no width or no height, where they don't meet.
inline Engine::Rect Overlap(const Engine::Rect& a, const Engine::Rect& b) {
    const Engine::Vec2 low = glm::max(a.Min(), b.Min()), high = glm::min(a.Max(), b.Max());
    const Engine::Vec2 size = glm::max(high - low, Engine::Vec2(0));
    return {low.x, low.y, size.x, size.y};
}

/// What of a widget shows: a list's window cuts off the rows that are scrolled past it.
inline Engine::Rect ShownPixelsOf(const Engine::RectTransform& rect) {
    Engine::Rect shown = PixelsOf(rect);
    for (const Engine::GameObject* above = rect.Object().Parent(); above; above = above->Parent()) {
        if (const auto* list = above->Get<Engine::ScrollView>())
            shown = Overlap(shown, PixelsOf(list->RectTransform()));
    }
    return shown;
}

/// Widgets that hang over things in the town move with them, so only those of the screen's own canvases count.
inline bool IsOnScreenCanvas(const Engine::GameObject& object) {
    const Engine::Canvas* root = nullptr;
    for (const Engine::GameObject* above = &object; above; above = above->Parent()) {
        if (const auto* canvas = above->Get<Engine::Canvas>()) root = canvas;
    }
    return root && root->Settings().space == Engine::CanvasSpace::Screen;
}
