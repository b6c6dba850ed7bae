/*
 * Opens an SDL window with an OpenGL ES 3.0 context, on the desktop or through SDL's offscreen
 * driver. SDL's video comes up first, because its holder is the first member; then the driver is
 * checked, and the window and its context are made. Destruction runs the other way: context,
 * window, video.
 */
#include "engine/platform/gl_window.h"

#include <fmt/core.h>

#include <algorithm>
#include <string_view>

#include "engine/core/error.h"

namespace Engine {
namespace {

constexpr const char* kNoDisplay = "there is no display to open a window on";
constexpr int kPhoneHeight = 1080;
/// Leaves room for the title bar.
constexpr float kDesktopShare = 0.9f;

glm::ivec2 PhoneSize() {
    SDL_Rect desktop{0, 0, 0, kPhoneHeight};
    SDL_GetDisplayUsableBounds(0, &desktop);
    // The preset height stands in when the display can't be measured. A usable height of 1055
    // gives 949, halved to 474, so the window is 474 by 948; one of 1440 is capped and gives 540
    // by 1080.
    const int width = std::min(kPhoneHeight, static_cast<int>(static_cast<float>(desktop.h) * kDesktopShare)) / 2;
    return {width, 2 * width};
}

/// With no display, SDL falls back on a driver whose windows nobody can see.
bool FellBackOnInvisibleDriver() {
    // SDL names no driver until its video is up, so this may only run after VideoSystem is built.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    // A driver asked for through the hint is no fallback, which lets Kind::Offscreen pass.
    return (driver == "offscreen" || driver == "dummy") && !SDL_GetHint(SDL_HINT_VIDEODRIVER);
}

}  // namespace

GlWindow::VideoSystem::VideoSystem(Kind kind) {
    // Hints for the driver and the signals are read during initialization, so they are set before
    // it.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
#ifdef __LINUX__
    // Without this folder there can be no Wayland, and its library would print a complaint of its own.
    if (!SDL_getenv("XDG_RUNTIME_DIR")) SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,kmsdrm");
#endif
    // The override priority also beats a driver named in the environment.
    if (kind == Kind::Offscreen) SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw FatalError(fmt::format("{} ({})", kNoDisplay, SDL_GetError()));
    }
}

GlWindow::GlWindow(Kind kind, const char* title, std::optional<glm::ivec2> size) : _video(kind) {
    if (FellBackOnInvisibleDriver()) throw FatalError(kNoDisplay);
    // Attributes only count for windows and contexts made after them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const glm::ivec2 points = size ? *size : PhoneSize();
    _window.reset(SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, points.x, points.y,
                                   SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI));
    // Without a window there is no context either, so the one check below covers both failures.
    if (_window) _context.reset(SDL_GL_CreateContext(_window.get()));
    if (!_context) throw FatalError(fmt::format("OpenGL ES 3.0 is not available ({})", SDL_GetError()));
}

glm::ivec2 GlWindow::SizeInPixels() const {
    glm::ivec2 size;
    SDL_GL_GetDrawableSize(_window.get(), &size.x, &size.y);
    return glm::max(size, 1);
}

}  // namespace Engine
