/*
 * Paints a square picture on first request, keeps the pixels, and makes smaller copies by
 * averaging areas. Reduced reads through Pixels, so it too can set off the painting.
 */
#include "engine/ui/painted_texture.h"

#include <algorithm>

namespace Engine {
namespace {

/// The mean of the pixels between two corners, each weighted by how much of it lies there and by its alpha.
Color32 Average(const std::vector<Color32>& pixels, int side, Vec2 min, Vec2 max) {
    Vec4 sum{0};
    for (int y = static_cast<int>(min.y); y < max.y && y < side; ++y) {
        const float rowShare = std::min(y + 1.0f, max.y) - std::max<float>(y, min.y);
        for (int x = static_cast<int>(min.x); x < max.x && x < side; ++x) {
            const Color32 pixel = pixels[y * side + x];
            const float share = rowShare * (std::min(x + 1.0f, max.x) - std::max<float>(x, min.x));
            sum += Vec4(pixel.r, pixel.g, pixel.b, 1) * (share * pixel.a);
        }
    }
    // A wholly clear block has no weight to divide by.
    if (sum.a == 0) return {};
    // Colour is divided by the summed alpha, so clear pixels don't tint it, but alpha by the whole
    // area. One opaque red pixel beside a clear one gives full red at alpha 128: 127.5, plus the
    // half that turns truncation into rounding.
    const glm::u8vec4 mean(Vec4(Vec3(sum) / sum.a, sum.a / ((max.x - min.x) * (max.y - min.y))) + 0.5f);
    return {mean.r, mean.g, mean.b, mean.a};
}

}  // namespace

PaintedTexture::PaintedTexture(int side, Brush brush) : Texture(0, 0), _brush(std::move(brush)) {
    width = height = side;
}

const std::vector<Color32>& PaintedTexture::Pixels() const {
    // Empty stands for not yet painted.
    if (_painted.empty()) _painted = _brush();
    return _painted;
}

std::vector<Color32> PaintedTexture::Reduced(int side, int margin) const {
    const std::vector<Color32>& source = Pixels();
    const int outerSide = side + 2 * margin;
    // Source pixels per reduced pixel, which need not be whole: Average weights the partly covered
    // ones.
    const float step = static_cast<float>(width) / side;
    std::vector<Color32> reduced(static_cast<std::size_t>(outerSide) * outerSide);
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            reduced[(y + margin) * outerSide + x + margin] =
                Average(source, width, Vec2(x, y) * step, Vec2(x + 1, y + 1) * step);
        }
    }
    return reduced;
}

}  // namespace Engine
