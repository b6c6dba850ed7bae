#pragma once

#include "engine/render/gl/mesh_painter.h"
#include "engine/render/gl/texture_copy.h"
#include "engine/render/portrait.h"

namespace Engine::Gl {

/// The driver's side of every kind of texture, made when it is first needed.
class TextureStore {
public:
    TextureStore(bool smooth, MeshPainter& meshPainter) : _smooth(smooth), _meshPainter(meshPainter) {}

    /// The up-to-date texture to sample; plain white for null. May leave another surface and program bound.
    GLuint Prepare(const std::shared_ptr<const Texture>& texture);
    /// Where a camera draws into `texture`, which must be a RenderTexture.
    const RenderTarget& TargetOf(const std::shared_ptr<const Texture>& texture);
    void ReleaseUnused();

private:
    std::vector<Color32> Paint(const Portrait& portrait);

    bool _smooth;
    MeshPainter& _meshPainter;
    ResourceCache<Texture, TextureCopy> _pictures;
    ResourceCache<Texture, RenderTarget> _targets;
};

}  // namespace Engine::Gl
