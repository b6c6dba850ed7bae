/*
 * Draws a runtime's scene into a render target and reads it back as a texture or a PNG file. The
 * target is made by the first Draw, so Picture and SavePng need one before them. Each step that
 * uses OpenGL first makes the hidden window's context current, in case another one was.
 */
#include "engine/platform/offscreen.h"

#include <fmt/core.h>
#include <stb_image_write.h>

#include <fstream>

#include "engine/core/error.h"
#include "engine/platform/gl_window.h"
#include "engine/render/gl/renderer.h"
#include "engine/runtime.h"

namespace Engine {

struct Offscreen::Driver {
    explicit Driver(RenderQuality quality) : renderer(quality) {}

    /// Only there for its context: the picture goes into `target`.
    GlWindow window{GlWindow::Kind::Offscreen, "", glm::ivec2(1)};
    // Comes after the window, whose context it needs when it is built and again when it is
    // destroyed.
    Gl::Renderer renderer;
    std::optional<Gl::RenderTarget> target;
};

Offscreen::Offscreen(RenderQuality quality) : _driver(std::make_unique<Driver>(quality)) {}

Offscreen::~Offscreen() {
    // The renderer and the target are destroyed right after this, and their OpenGL objects can
    // only be freed in their own context.
    _driver->window.MakeCurrent();
}

void Offscreen::Draw(Runtime& runtime) {
    auto& [window, renderer, target] = *_driver;
    window.MakeCurrent();
    const glm::ivec2 size = runtime.Screen().Size();
    // The target is kept from one Draw to the next and replaced only when the screen changes size.
    if (!target || target->Size() != size) target.emplace(size, renderer.Samples());
    renderer.Draw(runtime.Services(), target->DrawingSurface());
    glFinish();
}

const RenderStats& Offscreen::Stats() const {
    return _driver->renderer.Stats();
}

Texture Offscreen::Picture() const {
    _driver->window.MakeCurrent();
    // Throws std::bad_optional_access if nothing has been drawn yet.
    const Gl::RenderTarget& target = _driver->target.value();
    Texture picture(target.Size().x, target.Size().y);
    picture.pixels = target.Resolve().Read();
    return picture;
}

void Offscreen::SavePng(const std::string& path) const {
    const Texture picture = Picture();
    std::ofstream file(path, std::ios::binary);
    const auto write = [](void* stream, void* bytes, int count) {
        static_cast<std::ofstream*>(stream)->write(static_cast<const char*>(bytes), count);
    };
    constexpr int kChannels = sizeof(Color32);
    // A PNG starts at the top, so the rows are walked backwards.
    const Color32* topRow = &picture.pixels[picture.pixels.size() - picture.width];
    // The negative stride leads from the top row down. In a picture 4 wide and 3 high, the top row
    // starts at pixel 8 and each step goes back 4 pixels.
    const bool encoded = stbi_write_png_to_func(write, &file, picture.width, picture.height, kChannels, topRow,
                                                -kChannels * picture.width);
    // A file that couldn't be opened shows up here too, since its stream has already failed.
    // Flushing brings out errors in bytes still buffered.
    if (!encoded || !file.flush()) throw FatalError(fmt::format("{} can't be written", path));
}

}  // namespace Engine
