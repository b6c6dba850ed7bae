#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Town {

/// What the groups of buttons over things have taken of the main camera's picture so far in this frame, so that each
/// group keeps off those placed before it. It is built with the cameras; it forgets everything in the frame's step,
/// before the groups place themselves late in the frame.
class ScreenClaims final : public Component {
public:
    /// In pixels, in the order claimed.
    const std::vector<Rect>& Taken() const { return _taken; }
    void Claim(const Rect& pixels) { _taken.push_back(pixels); }

private:
    void Update() override { _taken.clear(); }

    std::vector<Rect> _taken;
};

}  // namespace Town
