/*
 * Keeps running renderers in the render world's unlit roster and gives them a shared way to append
 * quads. An override of OnEnable or OnDisable must call the one here, or the roster goes wrong.
 */
#include "engine/render/unlit_renderer.h"

#include "engine/render/render_world.h"
#include "engine/scene/scene.h"

namespace Engine {

void UnlitRenderer::OnEnable() {
    Scene().Services().Resolve<RenderWorld>().unlit.Add(*this);
}

void UnlitRenderer::OnDisable() {
    Scene().Services().Resolve<RenderWorld>().unlit.Remove(*this);
}

void UnlitRenderer::AppendQuad(DrawList& list, const Corners& corners, const Sprite& picture, Color color) {
    // Regions are in pixels: an edge at 64 in a texture 256 wide becomes 0.25. Without a texture,
    // 1 stands in as the divisor.
    const Vec2 textureSize = picture ? Vec2(picture.texture->width, picture.texture->height) : Vec2(1);
    const Vec2 low = picture.region.Min() / textureSize;
    const Vec2 high = picture.region.Max() / textureSize;
    const Vec2 uvs[] = {low, {high.x, low.y}, high, {low.x, high.y}};
    const Color32 bytes = ToBytes(color);

    const auto first = static_cast<std::uint32_t>(list.vertices.size());
    for (std::size_t i = 0; i < corners.size(); ++i) list.vertices.push_back({corners[i], uvs[i], bytes});
    // Neighbouring quads with one texture share a batch, so three of them make a single batch of
    // 18 indices.
    if (list.batches.empty() || list.batches.back().texture != picture.texture) {
        list.batches.push_back({.texture = picture.texture, .depthTested = true});
    }
    for (const std::uint32_t corner : {0, 1, 2, 0, 2, 3}) {
        list.indices.push_back(first + corner);
        ++list.batches.back().indexCount;
    }
}

}  // namespace Engine
