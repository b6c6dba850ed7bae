#pragma once

#include <cstdint>
#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

class OnScreenGroup;

/// Turns a world canvas to face the main camera, and scales it so that its units look as large as the screen's. In a
/// group, it is also kept whole on the screen.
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
    /// Around the parts that must be seen whole and are active, in pixels; empty if none is.
    Rect WholeOnScreen(const Camera& camera) const;
    /// Across the picture, keeping its distance from the camera.
    void MoveBy(const Camera& camera, Vec2 pixels);

private:
    void Inject(Container& container) override;
    void LateUpdate() override;

    Vec3 _point;
    std::vector<Handle<RectTransform>> _whole;
    Handle<OnScreenGroup> _group;
    Camera* _camera = nullptr;
};

/// Keeps the billboards that hang from one thing, such as the buttons over a car, whole on the screen and clear of
/// the bars along its top and bottom, for as long as the thing itself is on the screen. A group that runs off a side
/// first swaps to the other side of its points, so that a button beside a car stays beside it, and then slides in.
/// Its billboards move together, so that none slides over another, and the whole group steps aside from the groups
/// placed before it in the frame, such as those of a driver standing beside another.
class OnScreenGroup final : public Component {
public:
    void Add(Billboard& billboard) { _members.emplace_back(&billboard); }
    /// Faces and places every member, once a frame, whichever of them asks first.
    void Place(Camera& camera);

private:
    std::vector<Handle<Billboard>> _members;
    std::int64_t _placedFrame = -1;
    bool _isSwapped = false;
};

/// What the groups have taken of a camera's picture so far in this frame, so that each keeps off the ones placed
/// before it. It lives on the camera's object.
class ScreenClaims final : public Component {
public:
    static ScreenClaims& Of(Camera& camera);
    /// In pixels; empty at the first call of each frame.
    std::vector<Rect>& ThisFrame();

private:
    std::int64_t _frame = -1;
    std::vector<Rect> _taken;
};

}  // namespace Town
