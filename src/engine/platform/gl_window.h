#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace Engine {

/// An SDL window with a current OpenGL ES 3.0 context. Whatever stands in the way of one is a FatalError.
class GlWindow {
public:
    enum class Kind { OnDesktop, Offscreen };

    /// Without a size, it has the shape of a phone and fits the desktop.
    GlWindow(Kind kind, const char* title, std::optional<glm::ivec2> size);

    SDL_Window* Get() const { return _window.get(); }
    void MakeCurrent() const { SDL_GL_MakeCurrent(_window.get(), _context.get()); }
    glm::ivec2 SizeInPixels() const;

private:
    struct VideoSystem {
        explicit VideoSystem(Kind kind);
        ~VideoSystem() { SDL_QuitSubSystem(SDL_INIT_VIDEO); }
    };

    VideoSystem _video;
    std::unique_ptr<SDL_Window, decltype(&SDL_DestroyWindow)> _window{nullptr, SDL_DestroyWindow};
    std::unique_ptr<void, decltype(&SDL_GL_DeleteContext)> _context{nullptr, SDL_GL_DeleteContext};
};

}  // namespace Engine
