#pragma once

#include <fmt/core.h>

#include <string>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "foundation/namespaces.h"

namespace Extensions::ColorExtensions {

inline Color SetAlpha(Color color, float value) {
    return color.WithAlpha(value);
}

/// "FF0000FF" for opaque red. Channels are rounded down, so a half is "7F".
inline std::string ToHexString(Color color) {
    const auto byte = [](float channel) { return static_cast<int>(Clamp01(channel) * 255); };
    return fmt::format("{:02X}{:02X}{:02X}{:02X}", byte(color.r), byte(color.g), byte(color.b), byte(color.a));
}

}  // namespace Extensions::ColorExtensions
