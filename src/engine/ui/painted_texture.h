#pragma once

#include <functional>
#include <vector>

#include "engine/core/texture.h"

namespace Engine {

/// A square picture that never changes and is only painted when its pixels are first asked for. Canvases draw it
/// from their atlas.
class PaintedTexture final : public Texture {
public:
    using Brush = std::function<std::vector<Color32>()>;

    PaintedTexture(int side, Brush brush);

    const std::vector<Color32>& Pixels() const override;
    /// The picture averaged down to a square of `side`, inside a clear margin.
    std::vector<Color32> Reduced(int side, int margin) const;

private:
    Brush _brush;
    mutable std::vector<Color32> _painted;
};

}  // namespace Engine
