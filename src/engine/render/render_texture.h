#pragma once

#include "engine/core/texture.h"

namespace Engine {

/// A picture that the renderer draws, for Camera::SetTargetTexture. It has a depth buffer, has no pixels in main
/// memory, and is released with its last reference.
struct RenderTexture : Texture {
    /// `antiAliasing` is the number of samples a pixel, where the renderer can afford more than one.
    RenderTexture(int width, int height, int antiAliasing = 1) : Texture(0, 0), antiAliasing(antiAliasing) {
        this->width = width;
        this->height = height;
    }

    int antiAliasing;
};

}  // namespace Engine
