#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/roster.h"
#include "engine/core/texture.h"
#include "engine/scene/component.h"
#include "engine/scene/layer.h"

namespace Engine {

/// A perspective view along its object's +z. It is plain geometry, so it answers without a display too.
class Camera final : public Component {
public:
    struct Setup {
        /// Degrees across the shorter side of the picture's clear part, so that turning the phone does not zoom.
        float fieldOfView = 40;
        /// Shares of the picture's height along its top and bottom that something drawn over it covers. The clear
        /// part between them is what the field of view spans, so that a wide picture is not pushed under them.
        float coveredTop = 0, coveredBottom = 0;
        /// How far down the clear part the camera's axis meets it, as a share of its height from the top.
        float axisDown = 0.5f;
        float nearPlane = 1;
        float farPlane = 300;
        LayerMask layers = kAllLayers;
        /// With a background, the camera hides everything of a lower depth. Without, it draws over it.
        std::optional<Color> background;
        int depth = 0;
        /// The camera whose view decides which renderers count as visible.
        bool isMain = false;
        /// Drawn only as part of another camera's stack.
        bool isOverlay = false;
    };

    explicit Camera(const Setup& setup) : _setup(setup) {}

    const Setup& Settings() const { return _setup; }
    Setup& Settings() { return _setup; }

    /// Cameras that are drawn on top of this one, in order.
    std::vector<Handle<Camera>>& Stack() { return _stack; }
    /// When set, the camera draws into this texture and not on the screen.
    const std::shared_ptr<Texture>& TargetTexture() const { return _targetTexture; }
    void SetTargetTexture(std::shared_ptr<Texture> texture) { _targetTexture = std::move(texture); }

    /// In pixels.
    Vec2 PictureSize() const;
    /// From the world to OpenGL's clip space.
    Mat4 ViewProjection() const;
    /// Pixels from the bottom left in x and y; in z the distance in front of the camera, negative behind it.
    Vec3 WorldToScreen(Vec3 point) const;
    Ray ScreenToRay(Vec2 pixel) const;
    /// Whether any of a box in world space may be in the picture.
    bool Sees(const Bounds& bounds) const;
    /// Half the picture's width and height, one metre in front of the camera.
    Vec2 HalfExtent() const;

private:
    void OnEnable() override;
    void OnDisable() override;
    /// Where the camera's axis meets the picture, from -1 at its bottom to 1 at its top.
    float AxisHeight() const;

    Setup _setup;
    std::vector<Handle<Camera>> _stack;
    std::shared_ptr<Texture> _targetTexture;
};

/// The running cameras.
class CameraList : public Roster<Camera> {
public:
    /// Null when no main camera is running.
    Camera* Main();
};

/// The six planes around what a view-projection matrix shows, for testing many boxes.
class Frustum {
public:
    explicit Frustum(const Mat4& viewProjection);
    bool Touches(const Bounds& bounds) const;

private:
    Vec4 _planes[6];
};

}  // namespace Engine
