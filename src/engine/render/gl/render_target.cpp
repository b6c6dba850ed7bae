/*
 * Binds, clears, copies and reads framebuffers, and builds targets whose picture ends up in a
 * texture. With multisampling the drawing goes to a second framebuffer, and the texture shows it
 * only after Resolve.
 */
#include "engine/render/gl/render_target.h"

#include <fmt/core.h>

#include "engine/core/error.h"

namespace Engine::Gl {
namespace {

// Attaches to whichever framebuffer is bound, so the caller binds first. One sample is asked for
// as 0, which gives plain storage.
void Attach(GLenum attachment, GLuint renderbuffer, GLenum format, glm::ivec2 size, int samples) {
    glBindRenderbuffer(GL_RENDERBUFFER, renderbuffer);
    glRenderbufferStorageMultisample(GL_RENDERBUFFER, samples > 1 ? samples : 0, format, size.x, size.y);
    glFramebufferRenderbuffer(GL_FRAMEBUFFER, attachment, GL_RENDERBUFFER, renderbuffer);
}

}  // namespace

void Surface::Bind() const {
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, size.x, size.y);
}

void Surface::Clear(std::optional<Color> background) const {
    Bind();
    // Clears obey the depth mask, and a painter of blended things may have left it off.
    glDepthMask(GL_TRUE);
    // The surface holds premultiplied colours: a red of 1 at alpha 0.5 is cleared to 0.5.
    if (const auto& c = background) glClearColor(c->r * c->a, c->g * c->a, c->b * c->a, c->a);
    glClear(GL_DEPTH_BUFFER_BIT | (background ? GL_COLOR_BUFFER_BIT : 0));
}

void Surface::CopyTo(const Surface& other) const {
    glBindFramebuffer(GL_READ_FRAMEBUFFER, framebuffer);
    glBindFramebuffer(GL_DRAW_FRAMEBUFFER, other.framebuffer);
    glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_COLOR_BUFFER_BIT, GL_NEAREST);
}

std::vector<Color32> Surface::Read() const {
    std::vector<Color32> pixels(static_cast<std::size_t>(size.x) * size.y);
    Bind();
    glReadPixels(0, 0, size.x, size.y, GL_RGBA, GL_UNSIGNED_BYTE, pixels.data());
    return pixels;
}

RenderTarget::RenderTarget(glm::ivec2 size, int samples) : _size(size) {
    Allocate(_texture, GL_RGBA8, size.x, size.y);
    glBindFramebuffer(GL_FRAMEBUFFER, _framebuffer);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, _texture, 0);
    if (samples > 1) {
        glBindFramebuffer(GL_FRAMEBUFFER, _multisampled.emplace().framebuffer);
        Attach(GL_COLOR_ATTACHMENT0, _multisampled->color, GL_RGBA8, size, samples);
    }
    // The framebuffer bound by now is the one that is drawn into, multisampled or not, so the
    // depth belongs there with the same sample count. The check below tests that one.
    Attach(GL_DEPTH_ATTACHMENT, _depth, GL_DEPTH_COMPONENT24, size, samples);
    if (glCheckFramebufferStatus(GL_FRAMEBUFFER) != GL_FRAMEBUFFER_COMPLETE) {
        throw FatalError(fmt::format("the graphics driver can't draw a picture of {} x {} pixels", size.x, size.y));
    }
}

Surface RenderTarget::Resolve() const {
    const Surface resolved{_framebuffer, _size};
    if (_multisampled) DrawingSurface().CopyTo(resolved);
    return resolved;
}

}  // namespace Engine::Gl
