#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

class OnScreenGroup;

/// Turns a world canvas to face the main camera, and scales it so that its units look as large as the screen's. In a
/// group, the group faces it and keeps it whole on the screen.
class Billboard final : public Component {
public:
    struct Setup {
        /// Where it hangs, in its parent.
        Vec3 point = kZero;
        /// The parts of its canvas that must be seen whole, such as a button and its hint arrow.
        std::vector<RectTransform*> whole = {};
        OnScreenGroup* group = nullptr;
    };

    explicit Billboard(const Setup& setup);

    /// Active, and its canvas draws.
    bool IsShown() const;
    /// Back at its point, facing the camera.
    void Face(const Camera& camera);
    /// Of its point, in pixels from the bottom left, and in z the distance in front of the camera.
    Vec3 PointOnScreen(const Camera& camera) const;
    /// Around the parts that must be seen whole and are active, in pixels; none if no part is.
    Rect WholeOnScreen(const Camera& camera) const;
    /// Across the picture, keeping its distance from the camera.
    void MoveBy(const Camera& camera, Vec2 pixels);

private:
    void Inject(Container& container) override;
    void LateUpdate() override;

    Vec3 _point;
    std::vector<Handle<RectTransform>> _whole;
    bool _isGrouped;
    Camera* _camera = nullptr;
};

}  // namespace Town
