#pragma once

namespace Engine {

/// What one drawn frame asked of the graphics driver, shadows and canvases included.
struct RenderStats {
    int drawCalls = 0;
    int triangles = 0;
};

}  // namespace Engine
