#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "engine/core/math.h"

namespace Engine {

class Runtime;

/// The resizable window that a game is played in, and the loop that plays it.
class Window {
public:
    /// In pixels: it can be made no narrower or lower than this.
    static constexpr int kSmallestSide = 240;

    /// Without a size it has the shape of a phone and fits the desktop. No display, or no OpenGL ES 3.0, is a
    /// FatalError.
    Window(const char* title, std::optional<glm::ivec2> size);
    ~Window();

    /// In pixels.
    glm::ivec2 Size() const;

    /// Feeds `runtime` input and time and draws its frames, until the window is closed or QuitSignal has heard a
    /// signal. Minimising calls `onPause`, and then no frame runs until the window is back.
    void Run(Runtime& runtime, const std::function<void()>& onPause = {});

private:
    struct Driver;

    void PollEvents(Runtime& runtime, const std::function<void()>& onPause);
    void Draw(Runtime& runtime);

    std::unique_ptr<Driver> _driver;
    bool _isClosed = false;
    bool _isMinimised = false;
};

}  // namespace Engine
