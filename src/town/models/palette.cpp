/*
 * Stores each named colour with a ".light" and a ".dark" shade worked out in advance, so that a
 * lookup is a plain search by full name. Find reports a miss as empty, and the other two lookups
 * build on it.
 */
#include "town/models/palette.h"

#include <fmt/core.h>

#include "engine/core/error.h"

namespace Town {
namespace {

constexpr float kLightening = 0.35f;
// Cool rather than grey, so that the darker shades stay lively.
constexpr Color kDarkening{0.78f, 0.76f, 0.84f};

}  // namespace

Palette::Palette(const DataNode& colors) {
    for (const auto& [name, value] : colors.Fields()) {
        const Color color = value.AsColor();
        _colors[name] = color;
        _colors[name + ".light"] = Mix(color, kWhite, kLightening);
        // Multiplied per channel, so blue keeps 0.84 of itself and green 0.76.
        _colors[name + ".dark"] = color * kDarkening;
    }
}

std::optional<Color> Palette::Find(std::string_view name) const {
    const auto found = _colors.find(name);
    return found == _colors.end() ? std::nullopt : std::optional(found->second);
}

Color Palette::operator[](std::string_view name) const {
    if (const std::optional<Color> color = Find(name)) return *color;
    throw FatalError(fmt::format("The palette has no colour \"{}\"", name));
}

Color Palette::Read(const DataNode& name) const {
    if (const std::optional<Color> color = Find(name.AsText())) return *color;
    // Fail must not return, as no colour follows it.
    name.Fail("must name a colour of the palette");
}

}  // namespace Town
