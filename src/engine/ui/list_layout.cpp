/*
 * Fills rows from left to right in one pass over the children, then sets the list's own height
 * from the lowest cell edge. A list nested in a cell gets its width and is arranged first, because
 * its height feeds into the row around it.
 */
#include "engine/ui/list_layout.h"

#include <algorithm>

#include "engine/scene/game_object.h"

namespace Engine {

void ListLayout::Arrange() {
    const Vec4 padding = _setup.padding;
    const Vec2 spacing = _setup.spacing;
    const float width = RectTransform().Size().x;
    // One spacing is added because the last column has none after it: width 320, paddings of 10,
    // spacing 20 and two columns give steps of 160 and cells of 140.
    const float columnStep = (width - padding.x - padding.z + spacing.x) / _setup.columns;

    // Both are measured down from the top edge.
    float rowTop = padding.w;
    float bottom = rowTop;
    int column = 0;
    const auto& children = Object().Children();
    for (std::size_t i = 0; i < children.size(); ++i) {
        const auto& child = children[_reversed ? children.size() - 1 - i : i];
        auto* cell = child->IsActiveSelf() ? child->Get<Engine::RectTransform>() : nullptr;
        if (!cell) continue;
        if (auto* inner = child->Get<ListLayout>()) {
            cell->SetSize({columnStep - spacing.x, cell->Size().y});
            inner->Arrange();
        }
        const Vec2 size(columnStep - spacing.x, cell->Size().y);
        const Vec2 lowerLeft(padding.x + column * columnStep, -rowTop - size.y);
        // Anchored to the top left corner, cells stay put when the list's height changes below.
        cell->Set({{0, 1}, {0, 1}, cell->Pivot(), lowerLeft + size * cell->Pivot(), size});

        bottom = std::max(bottom, rowTop + size.y);
        column = (column + 1) % _setup.columns;
        if (column == 0) rowTop = bottom + spacing.y;
    }
    RectTransform().SetSize({width, bottom + padding.y});
}

}  // namespace Engine
