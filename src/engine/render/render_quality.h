#pragma once

namespace Engine {

enum class RenderQuality {
    /// Smooth on a graphics card, Fast on a software renderer.
    Automatic,
    /// One sample a pixel, for edges and for shadows.
    Fast,
    /// Multisampled edges and softer shadows.
    Smooth,
};

}  // namespace Engine
