#pragma once

#include <cmath>

#include "engine/reactive/command.h"
#include "engine/ui/i_pointer_handler.h"
#include "engine/ui/widget.h"

namespace Engine {
class Canvas;
}  // namespace Engine

enum class AxisOptions { Both, Horizontal, Vertical };
enum class JoystickType { Fixed, Floating, Dynamic };

/// The on-screen stick, the game's only movement input. Its own rectangle is the area that takes touches.
class Joystick : public Engine::Widget, public Engine::IPointerHandler {
public:
    struct Setup {
        /// The ring, a child of the joystick.
        Engine::RectTransform& background;
        /// The knob, a child of the ring.
        Engine::RectTransform& handle;
        /// How far the knob travels, in radii of the ring.
        float handleRange = 1;
        /// Pushes no stronger than this read as zero.
        float deadZone = 0;
        ::AxisOptions axisOptions = ::AxisOptions::Both;
        /// Snaps that axis to -1, 0 or 1.
        bool snapX = false;
        bool snapY = false;
    };

    explicit Joystick(const Setup& setup);

    /// Each from -1 to 1.
    float Horizontal() const { return snapX ? SnapFloat(input.x, ::AxisOptions::Horizontal) : input.x; }
    float Vertical() const { return snapY ? SnapFloat(input.y, ::AxisOptions::Vertical) : input.y; }
    Engine::Vec2 Direction() const { return {Horizontal(), Vertical()}; }

    /// How far the finger must be from the middle of the ring for a full push.
    Engine::Vec2 RadiusInPixels() const;
    /// Whether either axis is off zero.
    bool IsPushed() const;
    /// Raised when the finger lifts, once the axes read zero again.
    const Engine::Observable<>& OnReleased() const { return _onReleased; }

    float HandleRange() const { return handleRange; }
    void SetHandleRange(float range) { handleRange = std::abs(range); }
    float DeadZone() const { return deadZone; }
    void SetDeadZone(float zone) { deadZone = std::abs(zone); }
    ::AxisOptions AxisOptions() const { return axisOptions; }
    void SetAxisOptions(::AxisOptions options) { axisOptions = options; }
    bool SnapX() const { return snapX; }
    void SetSnapX(bool snap) { snapX = snap; }
    bool SnapY() const { return snapY; }
    void SetSnapY(bool snap) { snapY = snap; }

protected:
    /// Not left to the start step, because the first frame hands out its touches before that.
    void Awake() override;
    void OnPointerDown(const Engine::Pointer& pointer) override { OnDrag(pointer); }
    void OnDrag(const Engine::Pointer& pointer) final;
    void OnPointerUp(const Engine::Pointer& pointer) override;
    void OnPointerCancel(const Engine::Pointer& pointer) final { OnPointerUp(pointer); }

    /// Turns a drag of `magnitude` radii in the direction `normalised` into the input.
    virtual void HandleInput(float magnitude, Engine::Vec2 normalised, Engine::Vec2 radius,
                             const Engine::Camera* camera);
    /// The anchored position that puts the ring under a pixel.
    Engine::Vec2 ScreenPointToAnchoredPosition(Engine::Vec2 screenPoint) const;

    Engine::RectTransform& background;

private:
    float SnapFloat(float value, ::AxisOptions axis) const;

    float handleRange;
    float deadZone;
    ::AxisOptions axisOptions;
    bool snapX, snapY;
    Engine::RectTransform& handle;
    Engine::RectTransform* baseRect = nullptr;
    Engine::Canvas* canvas = nullptr;
    const Engine::Camera* cam = nullptr;
    Engine::Vec2 input{0};
    Engine::Command<> _onReleased;
};
