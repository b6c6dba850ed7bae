#pragma once

#include <string_view>

#include "engine/core/assets.h"
#include "engine/core/color.h"
#include "engine/ui/label.h"
#include "engine/ui/sprites.h"
#include "foundation/data/collection_type.h"

namespace Town {

/// Lengths in canvas units, of which the screen's shorter side has 1080.
namespace Sizes {

inline constexpr float kSmallText = 38;
inline constexpr float kBodyText = 46;
inline constexpr float kHeadingText = 58;
inline constexpr float kTitleText = 80;
inline constexpr float kGap = 20;
inline constexpr float kRadius = 36;
/// The darker edge under a card or a button.
inline constexpr float kLip = 10;
/// A button at least this high is easy to hit with a thumb.
inline constexpr float kButtonHeight = 120;
/// The strip at the top of the screen that belongs to the balances.
inline constexpr float kTopBarHeight = 150;

}  // namespace Sizes

/// Dark and soft text is for cards. Light text has an outline, and reads on colours and over the town.
enum class Ink { Dark, Soft, Light };

/// How a piece of text is set. The defaults suit body text on a card.
struct TextLook {
    float size = Sizes::kBodyText;
    Ink ink = Ink::Dark;
    TextAlign align = TextAlign::Center;
    bool wrap = false;
};

/// The look that all screens share, read from ui.json. Recipes keep a reference to it, so it must outlive the scene.
class Theme {
public:
    /// The named colours of ui.json, which designer data picks from by name.
    struct Palette {
        /// Text.
        Color ink, softInk;
        /// A panel, a card on it, and a hollow in either.
        Color paper, card, well;
        /// See-through: under text that floats over the town, and over the town behind a panel.
        Color glass, dimmer;
        Color green, blue, teal, purple, pink, red, orange, gold, grey;
    };

    /// Also makes every icon known to labels as `<sprite name=…>`.
    Theme(Sprites& sprites, const Assets& assets);

    const Palette& Colors() const { return _colors; }
    /// The colour of the palette that designer data names.
    Color ReadColor(const DataNode& name) const;
    /// The shade of `color` that its lip has.
    Color Darker(Color color) const;

    /// An icon of ui.json by its name, or any emoji as itself. Anything else is a FatalError.
    Sprite Icon(std::string_view name) const;
    Sprite Icon(CollectionType type) const { return Icon(SpriteNameOf(type)); }
    /// The icon that designer data names.
    Sprite ReadIcon(const DataNode& name) const;

    /// White shapes, to be tinted.
    Sprites& Shapes() const { return _sprites; }
    Sprite Cross() const;
    Sprite Plus() const;
    Sprite Tick() const;
    /// Points up.
    Sprite Arrow(float rounding = 0.04f) const;

    Label::Setup Lettering(std::string text, const TextLook& look) const;

private:
    Sprites& _sprites;
    DataNode _file;
    Palette _colors;
};

}  // namespace Town
