#pragma once

#include <cstdint>
#include <span>

#include "engine/core/mesh.h"
#include "engine/render/gl/gl_object.h"
#include "engine/render/render_stats.h"
#include "engine/ui/draw_list.h"

namespace Engine::Gl {

/// Indexed triangles in the driver's memory. Shaders find the position at location 0, the normal or the texture
/// coordinate at 1 and the colour at 2.
class Geometry {
public:
    /// Each replaces what was there. `usage` is GL_STATIC_DRAW or GL_STREAM_DRAW.
    void Upload(const Mesh& mesh, GLenum usage);
    void Upload(const DrawList& list);

    /// With the program and the state that are current.
    void Draw(std::size_t firstIndex, std::size_t indexCount, RenderStats& stats) const;

private:
    void Store(std::span<const std::byte> vertices, std::span<const std::uint32_t> indices, GLenum usage);

    VertexArrayObject _layout;
    BufferObject _vertices, _indices;
};

}  // namespace Engine::Gl
