/*
 * Runs the game loop: wait for the pacer, drain the events, fit the runtime's screen to the
 * window, then run a frame that calls back into Draw. PollEvents sets the two flags that Run
 * reads. Minimising skips the frame of the same pass, while a close request is noticed only when
 * the loop comes round again.
 */
#include "engine/platform/window.h"

#include <utility>

#include "engine/platform/frame_pacer.h"
#include "engine/platform/gl_window.h"
#include "engine/platform/input_events.h"
#include "engine/platform/quit_signal.h"
#include "engine/render/gl/renderer.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

/// How often a minimised window looks for events.
constexpr int kMinimisedRate = 10;

bool IsWindowEvent(const SDL_Event& event, SDL_WindowEventID id) {
    return event.type == SDL_WINDOWEVENT && event.window.event == id;
}

}  // namespace

struct Window::Driver {
    Driver(const char* title, std::optional<glm::ivec2> size) : window(GlWindow::Kind::OnDesktop, title, size) {}

    // Must stay the first member: the renderer and the target need the window's OpenGL context,
    // both when they are built and when they are destroyed, which happens in reverse order.
    GlWindow window;
    Gl::Renderer renderer{RenderQuality::Automatic};
    /// Only when multisampling; otherwise the picture goes straight to the window.
    std::optional<Gl::RenderTarget> target;
};

Window::Window(const char* title, std::optional<glm::ivec2> size) : _driver(std::make_unique<Driver>(title, size)) {
    SDL_SetWindowMinimumSize(_driver->window.Get(), kSmallestSide, kSmallestSide);
    SDL_GL_SetSwapInterval(1);
    // The game has no text fields, and an input method would swallow its keys.
    SDL_StopTextInput();
}

// Defined here because unique_ptr can only delete a Driver whose type is complete.
Window::~Window() = default;

glm::ivec2 Window::Size() const {
    return _driver->window.SizeInPixels();
}

void Window::Run(Runtime& runtime, const std::function<void()>& onPause) {
    FramePacer pacer;
    while (!_isClosed && !QuitSignal::WasReceived()) {
        // Waits even while minimised, which keeps the loop from spinning: at a rate of 10 it polls
        // about every 100 ms.
        const float seconds = pacer.WaitForFrame(_isMinimised ? kMinimisedRate : runtime.Time().TargetFrameRate());
        PollEvents(runtime, onPause);
        if (_isMinimised) continue;
        // Comes before the frame, since Draw takes its size from the runtime's screen and not from
        // the window.
        if (Vec2(Size()) != runtime.Screen().Size()) runtime.Screen().Resize(Size());
        runtime.Frame(seconds, [&] { Draw(runtime); });
    }
}

void Window::PollEvents(Runtime& runtime, const std::function<void()>& onPause) {
    SDL_Window* window = _driver->window.Get();
    for (SDL_Event event; SDL_PollEvent(&event);) {
        _isClosed |= event.type == SDL_QUIT;
        if (IsWindowEvent(event, SDL_WINDOWEVENT_FOCUS_LOST)) runtime.Input().ReleaseAll();
        ForwardInput(event, window, Size(), runtime.Input());
    }

    const bool isMinimised = SDL_GetWindowFlags(window) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
    // Only the step from shown to minimised gets past this line, so `onPause` runs once per
    // minimising, not on each poll.
    if (std::exchange(_isMinimised, isMinimised) || !isMinimised) return;
    runtime.Input().ReleaseAll();
    if (onPause) onPause();
}

void Window::Draw(Runtime& runtime) {
    auto& [window, renderer, target] = *_driver;
    const Gl::Surface screen{0, runtime.Screen().Size()};
    if (renderer.Samples() == 1) {
        renderer.Draw(runtime.Services(), screen);
    } else {
        if (!target || target->Size() != screen.size) target.emplace(screen.size, renderer.Samples());
        renderer.Draw(runtime.Services(), target->DrawingSurface());
        target->Resolve().CopyTo(screen);
        screen.Bind();
    }
    // The picture is drawn while the disk takes in what it must hold before the picture is seen.
    runtime.ReadyToShow();
    SDL_GL_SwapWindow(window.Get());
}

}  // namespace Engine
