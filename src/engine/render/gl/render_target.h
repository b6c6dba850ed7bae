#pragma once

#include <optional>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/render/gl/gl_object.h"

namespace Engine::Gl {

/// Somewhere to draw: a framebuffer, 0 for the window's own, and its size in pixels.
struct Surface {
    GLuint framebuffer = 0;
    glm::ivec2 size{0};

    void Bind() const;
    /// Binds it, and clears its depth and, given a background, its colour.
    void Clear(std::optional<Color> background) const;
    /// Copies the colours to another surface of the same size.
    void CopyTo(const Surface& other) const;
    /// Bottom row first. Not for a multisampled surface.
    std::vector<Color32> Read() const;
};

/// A texture that can be drawn into, with a depth buffer and optional multisampling.
class RenderTarget {
public:
    RenderTarget(glm::ivec2 size, int samples);

    glm::ivec2 Size() const { return _size; }
    Surface DrawingSurface() const { return {_multisampled ? _multisampled->framebuffer : _framebuffer, _size}; }
    /// Brings what was drawn into the texture, and gives the surface to read it from.
    Surface Resolve() const;
    GLuint Texture() const { return _texture; }

private:
    struct Multisampled {
        FramebufferObject framebuffer;
        RenderbufferObject color;
    };

    glm::ivec2 _size;
    TextureObject _texture;
    RenderbufferObject _depth;
    FramebufferObject _framebuffer;
    std::optional<Multisampled> _multisampled;
};

}  // namespace Engine::Gl
