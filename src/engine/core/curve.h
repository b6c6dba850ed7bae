#pragma once

#include <vector>

#include "engine/core/math.h"

namespace Engine {

/// A designer's curve: straight lines between (x, y) keys in rising order of x, level beyond both ends.
class Curve {
public:
    Curve() = default;
    explicit Curve(std::vector<Vec2> keys) : _keys(std::move(keys)) {}

    /// 0 for a curve without keys.
    float Evaluate(float x) const;

private:
    std::vector<Vec2> _keys;
};

}  // namespace Engine
