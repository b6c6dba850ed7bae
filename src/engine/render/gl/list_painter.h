#pragma once

#include "engine/render/gl/texture_store.h"

namespace Engine::Gl {

/// Draws the blended quads of canvases, sprites, particles and trails.
class ListPainter {
public:
    ListPainter(TextureStore& textures, RenderStats& stats);

    void Paint(const DrawList& list, const Surface& surface, const Mat4& viewProjection);

private:
    TextureStore& _textures;
    RenderStats& _stats;
    Program _program;
    Geometry _geometry;
    std::vector<GLuint> _batchTextures;
};

}  // namespace Engine::Gl
