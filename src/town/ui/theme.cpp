/*
 * Reads the palette and the icons of ui.json in the constructor, then answers look-ups by name,
 * makes the shapes to be tinted and sets up lettering. Icon names are stored in the shared
 * Sprites, not in the theme. Look-ups for designer data complain at the node that holds the bad
 * name, while Icon throws a FatalError.
 */
#include "town/ui/theme.h"

#include "engine/core/error.h"

namespace Town {
namespace {

constexpr float kLipShade = 0.3f;
constexpr float kStrokeThickness = 0.2f;
// Of light text, in ems.
constexpr float kOutlineWidth = 0.075f;
constexpr float kShadowDrop = 0.06f;

Theme::Palette ReadPalette(const DataNode& colors) {
    const auto read = [&](std::string_view name) { return colors[name].AsColor(); };
    return {.ink = read("ink"),
            .softInk = read("softInk"),
            .paper = read("paper"),
            .card = read("card"),
            .well = read("well"),
            .glass = read("glass"),
            .dimmer = read("dimmer"),
            .green = read("green"),
            .blue = read("blue"),
            .teal = read("teal"),
            .purple = read("purple"),
            .pink = read("pink"),
            .red = read("red"),
            .orange = read("orange"),
            .gold = read("gold"),
            .grey = read("grey")};
}

}  // namespace

// The palette is read out of _file, so _file must stay declared before _colors in the class:
// members are initialised in the order of declaration.
Theme::Theme(Sprites& sprites, const Assets& assets)
    : _sprites(sprites), _file(assets.Load("ui.json")), _colors(ReadPalette(_file["colors"])) {
    for (const auto& [name, emoji] : _file["icons"].Fields()) {
        if (!sprites.HasEmoji(emoji.AsText())) emoji.Fail("must be an emoji");
        sprites.SetNamed(name, sprites.Emoji(emoji.AsText()));
    }
}

Color Theme::ReadColor(const DataNode& name) const {
    const std::optional<DataNode> color = _file["colors"].Find(name.AsText());
    if (!color) name.Fail("must name a colour of ui.json");
    return color->AsColor();
}

Color Theme::Darker(Color color) const {
    return Mix(color, _colors.ink, kLipShade);
}

Sprite Theme::Icon(std::string_view name) const {
    // A name of ui.json goes before an emoji of the same text.
    if (Sprite named = _sprites.Named(name)) return named;
    if (!_sprites.HasEmoji(name)) throw FatalError("ui.json has no icon named \"" + std::string(name) + "\"");
    return _sprites.Emoji(name);
}

Sprite Theme::ReadIcon(const DataNode& name) const {
    const std::string text = name.AsText();
    // Makes Icon's two checks beforehand, so that a bad name is reported at its place in the
    // designer data and not by Icon's FatalError.
    if (!_sprites.Named(text) && !_sprites.HasEmoji(text)) name.Fail("must be an emoji or name an icon of ui.json");
    return Icon(text);
}

Sprite Theme::Cross() const {
    return _sprites.Strokes({{{0.2f, 0.2f}, {0.8f, 0.8f}}, {{0.2f, 0.8f}, {0.8f, 0.2f}}}, kStrokeThickness);
}

Sprite Theme::Plus() const {
    return _sprites.Strokes({{{0.15f, 0.5f}, {0.85f, 0.5f}}, {{0.5f, 0.15f}, {0.5f, 0.85f}}}, kStrokeThickness);
}

Sprite Theme::Tick() const {
    return _sprites.Strokes({{{0.15f, 0.5f}, {0.4f, 0.25f}, {0.85f, 0.75f}}}, kStrokeThickness);
}

Sprite Theme::Arrow(float rounding) const {
    // The corners run clockwise from the tip, with y upwards, and mirror each other about x = 0.5:
    // the barbs at 0.83 and 0.17, the shaft at 0.61 and 0.39.
    return _sprites.Polygon(
        {{0.5f, 0.87f}, {0.83f, 0.5f}, {0.61f, 0.5f}, {0.61f, 0.13f}, {0.39f, 0.13f}, {0.39f, 0.5f}, {0.17f, 0.5f}},
        rounding);
}

Label::Setup Theme::Lettering(std::string text, const TextLook& look) const {
    Label::Setup setup{.text = std::move(text), .size = look.size, .align = look.align, .wrap = look.wrap};
    // Dark and soft text leave here with neither outline nor shadow.
    if (look.ink != Ink::Light) {
        setup.color = look.ink == Ink::Dark ? _colors.ink : _colors.softInk;
        return setup;
    }
    // Outline and shadow grow with the text: at size 46 the outline is 3.45 wide and the shadow
    // drops 2.76.
    setup.outlineWidth = look.size * kOutlineWidth;
    setup.shadowOffset = {0, -look.size * kShadowDrop};
    setup.outlineColor = setup.shadowColor = _colors.ink;
    return setup;
}

}  // namespace Town
