#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/core/texture.h"

namespace Engine {

/// What canvases hand to the renderer: unlit, alpha-blended, two-sided triangles, already clipped, drawn in order.
struct DrawList {
    struct Vertex {
        /// Screen pixels from the bottom left for screen canvases, world space for world canvases.
        Vec3 position;
        /// From 0 to 1 across the texture, bottom left first.
        Vec2 uv;
        Color32 color;
    };

    /// The next `indexCount` indices share a texture.
    struct Batch {
        std::shared_ptr<const Texture> texture;
        std::uint32_t indexCount = 0;
        /// World space only: hidden by what stands in front of it, rather than drawn over the scene.
        bool depthTested = false;
    };

    std::vector<Vertex> vertices;
    std::vector<std::uint32_t> indices;
    std::vector<Batch> batches;
};

}  // namespace Engine
