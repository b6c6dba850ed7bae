#pragma once

#include <vector>

#include "engine/scene/screen.h"
#include "engine/ui/rect_transform.h"
#include "foundation/namespaces.h"

namespace Town {

/// Tells the cameras how far the bars along the screen's top and bottom reach into the picture, so that the view
/// keeps clear of them, and how to frame an upright picture or a wide one. Only what hangs from an edge counts: a
/// hint that floats lower down is passing, and the view does not jump for it.
class ViewClearOfHud final : public Component {
public:
    struct Framing {
        /// Degrees across the shorter side of the clear part.
        float fieldOfView;
        /// Where the cameras' axis meets the clear part, as a share of its height from the top.
        float axisDown;
    };

    struct Setup {
        std::vector<Camera*> cameras;
        /// Widgets that may lie along the top or the bottom edge.
        std::vector<RectTransform*> edges;
        /// A wide picture is short of height, and its clear part reaches down to the bottom edge, for the HUD's
        /// buttons stand along the sides there: it takes in more, to show what lies just behind the player as well
        /// as what lies ahead.
        Framing upright, wide;
    };

    explicit ViewClearOfHud(const Setup& setup)
        : _cameras(setup.cameras.begin(), setup.cameras.end()),
          _edges(setup.edges.begin(), setup.edges.end()),
          _upright(setup.upright),
          _wide(setup.wide) {}

    /// How much larger than upright the words in the town are drawn, for them to take the same share of the
    /// screen's shorter side: how much more of the town the cameras take in across that side than upright.
    float WordScale() const;

private:
    void Inject(Container& container) override { container.Fill(_screen); }
    void Start() override { LateUpdate(); }
    void LateUpdate() override;

    std::vector<Handle<Camera>> _cameras;
    std::vector<Handle<RectTransform>> _edges;
    Framing _upright, _wide;
    const Screen* _screen = nullptr;
};

}  // namespace Town
