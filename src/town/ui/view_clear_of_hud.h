#pragma once

#include <vector>

#include "engine/scene/screen.h"
#include "engine/ui/rect_transform.h"
#include "foundation/namespaces.h"

namespace Town {

/// Tells the cameras how far the bars along the screen's top and bottom reach into the picture, so that the view
/// keeps clear of them. Only what hangs from an edge counts: a hint that floats lower down is passing, and the view
/// does not jump for it.
class ViewClearOfHud final : public Component {
public:
    struct Setup {
        std::vector<Camera*> cameras;
        /// Widgets that may lie along the top or the bottom edge.
        std::vector<RectTransform*> edges;
        /// Where the cameras' axis meets the clear part of an upright picture and of a wide one. A wide picture is
        /// short of height, and shows more of what lies ahead with its axis lower.
        float axisDown, wideAxisDown;
    };

    explicit ViewClearOfHud(const Setup& setup)
        : _cameras(setup.cameras.begin(), setup.cameras.end()),
          _edges(setup.edges.begin(), setup.edges.end()),
          _axisDown(setup.axisDown),
          _wideAxisDown(setup.wideAxisDown) {}

private:
    void Inject(Container& container) override { container.Fill(_screen); }
    void Start() override { LateUpdate(); }
    void LateUpdate() override;

    std::vector<Handle<Camera>> _cameras;
    std::vector<Handle<RectTransform>> _edges;
    float _axisDown, _wideAxisDown;
    const Screen* _screen = nullptr;
};

}  // namespace Town
