/*
 * Paints the lit meshes of one view: the queue arranges the instances, the merged ones are
 * uploaded as one stream, the shadow map is drawn if the view has shadows, and then the colours go
 * on the view's surface. Both passes read the same queue and merged geometry, so arranging and
 * uploading come first. Meshes that stay separate are uploaded once and kept in a cache.
 */
#include "engine/render/gl/mesh_painter.h"

#include "engine/render/gl/shaders.h"

namespace Engine::Gl {
namespace {

constexpr int kFastShadowMapSize = 1024;
constexpr int kSmoothShadowMapSize = 1536;
/// Pushes casters away from the sun by the slope across the texels that one look-up blends.
constexpr float kSlopeBias = 1.5f;
constexpr float kConstantBias = 8;

Vec3 Rgb(Color color) {
    return {color.r, color.g, color.b};
}

// Sets what differs from draw to draw, on a program already in use. The depth program has no
// normal matrix or tint, and ignores them.
void Place(const Program& program, const Mat4& matrix, const glm::mat3& normalMatrix, Color tint) {
    program.Set("uModel", matrix);
    program.Set("uNormalMatrix", normalMatrix);
    program.Set("uTint", Vec4(Rgb(tint), tint.a));
}

}  // namespace

MeshPainter::MeshPainter(bool smooth, RenderStats& stats)
    : _stats(stats),
      _depthProgram(Shaders::kDepthVertex, Shaders::kDepthFragment),
      _plainProgram(Shaders::kMeshVertex, Shaders::kMeshFragment),
      _shadowedProgram(Shaders::kMeshVertex, Shaders::kMeshFragment,
                       smooth ? "#define SHADOWS\n#define SOFTER" : "#define SHADOWS"),
      _shadowMapSize(smooth ? kSmoothShadowMapSize : kFastShadowMapSize) {
    Allocate(_shadowMap, GL_DEPTH_COMPONENT16, _shadowMapSize, _shadowMapSize);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
    glBindFramebuffer(GL_FRAMEBUFFER, _shadowFramebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, _shadowMap, 0);
}

void MeshPainter::Paint(const View& view, std::span<const MeshInstance> instances) {
    _queue.Arrange(instances);
    _merged.Upload(_queue.Merged(), GL_STREAM_DRAW);

    glEnable(GL_DEPTH_TEST);
    glEnable(GL_CULL_FACE);
    glDisable(GL_BLEND);
    if (view.shadows) PaintShadowMap(*view.shadows);
    // This comes after the shadow pass because it also binds the view's surface and viewport
    // again.
    view.surface.Clear(view.background);
    PaintColors(view);
}

void MeshPainter::PaintShadowMap(const ShadowView& shadows) {
    glBindTexture(GL_TEXTURE_2D, 0);
    // Cleared before the scissor is on: a scissor limits clears too, and the rim would keep old
    // depths.
    Surface{_shadowFramebuffer, glm::ivec2(_shadowMapSize)}.Clear(std::nullopt);
    // The rim stays empty, so that whatever lies beyond the map is in the sun.
    glScissor(1, 1, _shadowMapSize - 2, _shadowMapSize - 2);
    glEnable(GL_SCISSOR_TEST);
    glPolygonOffset(kSlopeBias, kConstantBias);
    glEnable(GL_POLYGON_OFFSET_FILL);

    _depthProgram.Use();
    _depthProgram.Set("uViewProjection", shadows.viewProjection);
    // Merged casters are one stretch of indices from 0, and seen meshes another that runs to the
    // end. Where the two overlap, a mesh is drawn in both passes.
    DrawMerged(_depthProgram, 0, _queue.CastersEnd());
    for (const MeshInstance& instance : _queue.Separate()) {
        if (instance.castsShadow) DrawSeparate(_depthProgram, instance);
    }

    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_SCISSOR_TEST);
}

void MeshPainter::PaintColors(const View& view) {
    const Program& program = view.shadows ? _shadowedProgram : _plainProgram;
    program.Use();
    program.Set("uViewProjection", view.viewProjection);
    program.Set("uToSun", -Normalized(view.daylight.direction));
    program.Set("uSun", Rgb(view.daylight.sun));
    program.Set("uSky", Rgb(view.daylight.sky));
    program.Set("uBounce", Rgb(view.daylight.bounce));
    if (view.shadows) {
        // Takes clip space to texture space: -1 * 0.5 + 0.5 = 0, and 1 * 0.5 + 0.5 = 1.
        const Mat4 clipToTexture = Compose(Vec3(0.5f), kNoRotation, Vec3(0.5f));
        program.Set("uWorldToShadow", clipToTexture * view.shadows->viewProjection);
        program.Set("uShadowTexel", view.shadows->texel);
        glBindTexture(GL_TEXTURE_2D, _shadowMap);
    }

    DrawMerged(program, _queue.SeenStart(), _queue.Merged().indices.size());
    for (const MeshInstance& instance : _queue.Separate()) {
        if (!instance.isSeen) continue;
        if (instance.IsSeeThrough()) {
            // Nothing in the loop undoes this, so the queue has to give opaque meshes first; one
            // that came later wouldn't write its depth.
            glEnable(GL_BLEND);
            glDepthMask(GL_FALSE);
        }
        DrawSeparate(program, instance);
    }
}

void MeshPainter::DrawMerged(const Program& program, std::size_t firstIndex, std::size_t endIndex) {
    // Merged vertices already carry their place and tint, so neither is applied again.
    Place(program, Mat4(1), glm::mat3(1), kWhite);
    glFrontFace(GL_CW);
    _merged.Draw(firstIndex, endIndex - firstIndex, _stats);
}

void MeshPainter::DrawSeparate(const Program& program, const MeshInstance& instance) {
    const SharedMesh& mesh = instance.look->mesh;
    // A reference to the cache's own slot, so filling it below keeps the geometry for later
    // frames.
    std::unique_ptr<Geometry>& geometry = _meshes[mesh];
    if (!geometry) {
        geometry = std::make_unique<Geometry>();
        geometry->Upload(*mesh, GL_STATIC_DRAW);
    }
    Place(program, *instance.matrix, instance.NormalMatrix(), instance.look->tint);
    // A mirroring matrix reverses the winding, and culling would otherwise remove the sides that
    // face the camera.
    glFrontFace(instance.IsMirrored() ? GL_CCW : GL_CW);
    geometry->Draw(0, mesh->indices.size(), _stats);
}

}  // namespace Engine::Gl
