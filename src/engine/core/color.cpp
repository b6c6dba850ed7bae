/*
 * Converts colours from text to floats and from floats to bytes, and blends them channel by
 * channel, alpha included.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/math.h"

namespace Engine {

Color32 ToBytes(Color color) {
    // Adding 0.5 rounds to the nearest byte: 0.5 gives 128, and 1 gives 255.5, cut to 255.
    const auto byte = [](float channel) { return static_cast<unsigned char>(Clamp01(channel) * 255 + 0.5f); };
    return {byte(color.r), byte(color.g), byte(color.b), byte(color.a)};
}

Color Mix(Color from, Color to, float t) {
    return {Lerp(from.r, to.r, t), Lerp(from.g, to.g, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)};
}

std::optional<Color> ParseColor(std::string_view text) {
    if (!text.starts_with('#')) return std::nullopt;
    text.remove_prefix(1);
    if (text.size() != 3 && text.size() != 4 && text.size() != 6 && text.size() != 8) return std::nullopt;

    const std::size_t digits = text.size() <= 4 ? 1 : 2;
    // Alpha stays 1 when the text has three or six digits.
    float channels[] = {0, 0, 0, 1};
    for (std::size_t i = 0; i < text.size() / digits; ++i) {
        const char* first = text.data() + i * digits;
        unsigned value = 0;
        // Also catches a pair that is only half hexadecimal, such as 1g.
        if (std::from_chars(first, first + digits, value, 16).ptr != first + digits) return std::nullopt;
        // A single 8 gives 8/15, the same as 88 gives over 255.
        channels[i] = static_cast<float>(value) / (digits == 1 ? 15 : 255);
    }
    return Color{channels[0], channels[1], channels[2], channels[3]};
}

}  // namespace Engine
