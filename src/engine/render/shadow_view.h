#pragma once

#include "engine/core/math.h"

namespace Engine {

class Camera;

/// What the sun sees of the part of the world that a camera shows.
struct ShadowView {
    /// Fits a square map of `mapSize` texels to what `camera` sees above the ground, or to `shown`, the box around
    /// the meshes in its picture, where that is smaller. The fit moves in whole texels and grows in steps, so the
    /// edges of shadows stand still while the camera travels.
    static ShadowView Fit(const Camera& camera, const Bounds& shown, Vec3 sunDirection, int mapSize);

    Mat4 viewProjection{1};
    /// The longer side of a texel, in metres.
    float texel = 0;
};

}  // namespace Engine
