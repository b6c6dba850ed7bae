#pragma once

#include <span>
#include <vector>

#include "engine/core/texture.h"
#include "engine/render/gl/gl_object.h"

namespace Engine::Gl {

/// Averages each square of four premultiplied pixels.
std::vector<Color32> Halve(std::span<const Color32> pixels, int width);

/// The driver's copy of a picture, premultiplied so that clear pixels don't darken its edges.
class TextureCopy {
public:
    /// Starts out blank. `blendsLevels` hides the seams between mipmaps, at twice the cost.
    TextureCopy(const Texture& source, bool blendsLevels);

    glm::ivec2 Size() const { return _size; }
    GLuint Name() const { return _texture; }

    /// Catches up with a picture of the same size. Only the bands of rows that changed are sent, and only those
    /// that the picture says it changed are looked over, so that a new glyph in a large atlas doesn't stall the
    /// frame.
    void Follow(const Texture& source);
    /// Sends whole premultiplied rows, and their part of each mipmap.
    void Write(int firstRow, std::vector<Color32> rows);

private:
    /// Sends that area of a picture without mipmaps.
    void WriteArea(const Texture& source, const Texture::Area& area);

    glm::ivec2 _size;
    int _levels;
    TextureObject _texture;
    std::vector<std::size_t> _bandHashes;
    std::uint32_t _revision = 0;
};

}  // namespace Engine::Gl
