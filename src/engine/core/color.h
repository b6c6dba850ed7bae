#pragma once

#include <optional>
#include <string_view>

namespace Engine {

/// A colour as it looks on screen, each channel from 0 to 1, not multiplied by its alpha.
struct Color {
    float r = 0, g = 0, b = 0, a = 1;

    constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
    bool operator==(const Color&) const = default;
};

inline constexpr Color kWhite{1, 1, 1, 1};
inline constexpr Color kBlack{0, 0, 0, 1};
inline constexpr Color kClear{0, 0, 0, 0};

/// A colour in the four bytes that a vertex or a pixel stores.
struct Color32 {
    unsigned char r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Color32&) const = default;
};

Color32 ToBytes(Color color);
Color Mix(Color from, Color to, float t);

/// Reads "#" followed by three, four, six or eight hexadecimal digits.
std::optional<Color> ParseColor(std::string_view text);

}  // namespace Engine
