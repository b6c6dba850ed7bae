/*
 * Finds or makes the GL texture for a picture and hands back its name. Prepare sends a camera's
 * render texture through TargetOf to a render target, and gives portraits and plain pictures a
 * TextureCopy. Plain pictures are followed at each call, while a portrait is painted only when its
 * copy is made.
 */
#include "engine/render/gl/texture_store.h"

namespace Engine::Gl {
namespace {

/// A studio lamp over the painter's left shoulder, in the painter's own axes.
constexpr Daylight kPortraitLight{
    .direction = {0.45f, -0.55f, 0.7f},
    .sun = {0.42f, 0.40f, 0.35f},
    .sky = {0.74f, 0.75f, 0.80f},
    .bounce = {0.64f, 0.62f, 0.66f},
};

std::shared_ptr<const Texture> MakeWhite() {
    const auto white = std::make_shared<Texture>(1, 1);
    white->pixels.front() = ToBytes(kWhite);
    return white;
}

}  // namespace

GLuint TextureStore::Prepare(const std::shared_ptr<const Texture>& texture) {
    static const std::shared_ptr<const Texture> kPlain = MakeWhite();
    if (!texture) return Prepare(kPlain);
    const auto* portrait = dynamic_cast<const Portrait*>(texture.get());
    // A Portrait is a RenderTexture too, so it is ruled out first; otherwise it would get a target
    // that nothing here paints.
    if (!portrait && dynamic_cast<const RenderTexture*>(texture.get())) return TargetOf(texture).Texture();

    const glm::ivec2 size(texture->width, texture->height);
    std::unique_ptr<TextureCopy>& copy = _pictures[texture];
    // Follow needs an unchanged size, so a resized picture starts again with a new copy.
    if (!copy || copy->Size() != size) {
        copy = std::make_unique<TextureCopy>(*texture, _smooth);
        if (portrait) copy->Write(0, Paint(*portrait));
    }
    if (!portrait) copy->Follow(*texture);
    return copy->Name();
}

const RenderTarget& TextureStore::TargetOf(const std::shared_ptr<const Texture>& texture) {
    std::unique_ptr<RenderTarget>& target = _targets[texture];
    if (!target) {
        const int samples = _smooth ? dynamic_cast<const RenderTexture&>(*texture).antiAliasing : 1;
        target = std::make_unique<RenderTarget>(glm::ivec2(texture->width, texture->height), samples);
        // A target may be sampled before a camera has drawn into it, so it starts out clear and
        // resolved.
        target->DrawingSurface().Clear(kClear);
        target->Resolve();
    }
    return *target;
}

void TextureStore::ReleaseUnused() {
    _pictures.ReleaseUnused();
    _targets.ReleaseUnused();
}

std::vector<Color32> TextureStore::Paint(const Portrait& portrait) {
    std::vector<MeshRenderer::Setup> looks;
    // The instances point into this list; without the reserve, growing it would leave them
    // dangling.
    looks.reserve(portrait.parts.size());
    std::vector<MeshInstance> instances;
    for (const PortraitPart& part : portrait.parts) {
        instances.push_back({&looks.emplace_back(MeshRenderer::Setup{part.mesh, part.tint}), &part.matrix});
    }
    Daylight light = kPortraitLight;
    light.direction = portrait.ViewRotation() * light.direction;

    // Painting at twice the size smooths the edges on every renderer.
    const RenderTarget easel(2 * glm::ivec2(portrait.width, portrait.height), 1);
    _meshPainter.Paint({easel.DrawingSurface(), kClear, portrait.ViewProjection(), light}, instances);
    // A portrait of 256 by 256 is painted at 512 by 512, and comes back at 256.
    return Halve(easel.Resolve().Read(), easel.Size().x);
}

}  // namespace Engine::Gl
