#pragma once

#include <memory>
#include <string>

#include "engine/core/texture.h"
#include "engine/render/render_quality.h"
#include "engine/render/render_stats.h"

namespace Engine {

class Runtime;

/// Draws the game with no display, for screenshots, tests and measurements. Not for a program that has a Window.
class Offscreen {
public:
    /// The default draws just as a window on this machine would. Without OpenGL ES 3.0 it is a FatalError.
    explicit Offscreen(RenderQuality quality = RenderQuality::Automatic);
    ~Offscreen();

    /// Draws the scene as it stands, at the size of the runtime's screen, and waits until the picture is finished.
    /// The cameras only find their places in the first frame, so run one before.
    void Draw(Runtime& runtime);

    /// These three speak of the last Draw.
    const RenderStats& Stats() const;
    Texture Picture() const;
    /// A file that can't be written is a FatalError.
    void SavePng(const std::string& path) const;

private:
    struct Driver;

    std::unique_ptr<Driver> _driver;
};

}  // namespace Engine
