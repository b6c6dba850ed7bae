#pragma once

#include "engine/ui/widget.h"

namespace Engine {

/// Puts its active children in rows from the top and takes the height that they need. Each child gets a column's
/// width and keeps its own height. This happens whenever the list is drawn, touched or scrolled.
class ListLayout final : public Widget {
public:
    struct Setup {
        int columns = 1;
        /// Between columns and between rows.
        Vec2 spacing{0};
        /// Left, bottom, right and top.
        Vec4 padding{0};
    };

    explicit ListLayout(const Setup& setup) : _setup(setup) {}

    /// Reversed, the last child comes first, so the list climbs from the bottom.
    void SetReversed(bool reversed) { _reversed = reversed; }
    void Arrange();

private:
    Setup _setup;
    bool _reversed = false;
};

}  // namespace Engine
