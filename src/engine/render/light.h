#pragma once

#include "engine/core/color.h"
#include "engine/scene/component.h"

namespace Engine {

enum class LightShadows { None, Soft };

/// One sun and the light of the sky. The defaults are a bright morning in which level ground shows its own colour.
struct Daylight {
    /// The way the sun shines, which must be downwards. From the south-west, it lights the fronts of things.
    Vec3 direction{0.50f, -0.76f, 0.42f};
    Color sun{0.47f, 0.40f, 0.25f};
    /// What lights the tops of things in the shade, and so the colour of shadows.
    Color sky{0.65f, 0.70f, 0.81f};
    /// What the ground throws back at undersides. Walls get half of this and half of the sky.
    Color bounce{0.80f, 0.76f, 0.76f};
};

/// The scene's light, for every camera. Its object's pose plays no part. Shadows are fitted to what a camera sees
/// above y = 0. A scene without one has the default daylight and no shadows.
class Light final : public Component {
public:
    explicit Light(const Daylight& daylight = {}) : _daylight(daylight) {}

    const Daylight& Settings() const { return _daylight; }
    LightShadows Shadows() const { return _shadows; }
    void SetShadows(LightShadows shadows) { _shadows = shadows; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Daylight _daylight;
    LightShadows _shadows = LightShadows::Soft;
};

}  // namespace Engine
