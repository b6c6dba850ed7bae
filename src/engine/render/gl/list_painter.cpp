/*
 * Draws one list of blended, textured quads: the textures are readied first, then the surface and
 * state are set, the geometry is uploaded once, and the batches are drawn one after another.
 */
#include "engine/render/gl/list_painter.h"

#include "engine/render/gl/shaders.h"

namespace Engine::Gl {

ListPainter::ListPainter(TextureStore& textures, RenderStats& stats)
    : _textures(textures), _stats(stats), _program(Shaders::kListVertex, Shaders::kListFragment) {}

void ListPainter::Paint(const DrawList& list, const Surface& surface, const Mat4& viewProjection) {
    if (list.indices.empty()) return;
    // First of all, because preparing a portrait draws.
    _batchTextures.clear();
    for (const DrawList::Batch& batch : list.batches) _batchTextures.push_back(_textures.Prepare(batch.texture));

    surface.Bind();
    glDisable(GL_CULL_FACE);
    glEnable(GL_BLEND);
    // Depth is tested where a batch asks for it but not written, so blended quads don't hide one
    // another.
    glDepthMask(GL_FALSE);
    _program.Use();
    _program.Set("uViewProjection", viewProjection);
    _geometry.Upload(list);

    std::size_t firstIndex = 0;
    for (std::size_t i = 0; i < list.batches.size(); ++i) {
        const DrawList::Batch& batch = list.batches[i];
        (batch.depthTested ? glEnable : glDisable)(GL_DEPTH_TEST);
        glBindTexture(GL_TEXTURE_2D, _batchTextures[i]);
        _geometry.Draw(firstIndex, batch.indexCount, _stats);
        // A batch holds only its count: after counts of 6 and 12, the third starts at index 18.
        firstIndex += batch.indexCount;
    }
}

}  // namespace Engine::Gl
