#pragma once

#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "hud/action_container.h"
#include "hud/object_button.h"
#include "town/ui/theme.h"

namespace Town {

// The widgets that stand in the town. Each is a new child of `parent`, and lengths are in metres.

/// How far the cameras look down, and so how far a sign leans back to face them.
inline constexpr float kCameraPitch = 55;
/// Clear of a person's head and of a car's roof.
inline constexpr Vec3 kOverHead{0, 2.5f, 0};

/// What a pad on the ground shows, and whether it takes its price by itself once it fills.
struct PadLook {
    std::string name = "Pad";
    Vec3 position = kZero;
    float size = 3;
    /// Written on the ground to the south.
    std::string caption = {};
    /// Which way the caption grows on a wide screen, along each axis: down from its top edge as given; (0, 1) up from
    /// its bottom edge; -1 across holds its east edge, so that it grows out to the west, for a pad at the west end of a
    /// row whose captions would meet as they grow.
    Vec2 captionGrowth{0, -1};
    /// Room for the caption across, which it shrinks to fit.
    float captionWidth = 520;
    /// A caption of two words, for pads too close for it to grow across, is written on two lines.
    bool captionWraps = false;
    /// An icon of the theme. Leave it out for a pad whose owner gives it a picture.
    std::string icon = {};
    bool noPrice = false;
    bool autoCharge = true;
};

/// A pad lying on the ground. The price is at its south edge, where a player standing on it does not hide it.
Game::UI::ActionContainer& BuildPad(GameObject& parent, const Theme& theme, const PadLook& look);

/// What a button over an object in the town says and where it floats.
struct ObjectButtonLook {
    /// Of the object that is tapped.
    std::string name;
    std::string text;
    std::string icon = {};
    /// Green when left out.
    std::optional<Color> color = {};
    /// The point of the parent that it stands on.
    Vec3 offset = kOverHead;
    /// Moves it across the screen, in canvas units, to make room for another button over the same point.
    Vec2 shift{0};
};

inline constexpr Vec2 kObjectButtonSize{320, 130};

/// A button that faces the camera and is as large as a thumb at any distance. It starts hidden, and so does its
/// hint arrow. While its parent is on the screen, it and the other buttons over the same parent stay whole on the
/// screen, clear of the bars along its top and bottom.
Game::UI::ObjectButton& BuildObjectButton(GameObject& parent, const Theme& theme, const ObjectButtonLook& look);

/// What a sign over an object says, where it stands, and whether it has a plate behind it.
struct WorldLabelLook {
    std::string text = {};
    Vec3 offset{0, 3, 0};
    /// The text shrinks to fit. Its letters are about two thirds of the height.
    Vec2 size{4.5f, 1.1f};
    /// Without one, the text floats by itself.
    std::optional<Color> plate = {};
    /// Whether it grows with the other words on a wide screen: not where signs stand in rows too close for it.
    bool grows = true;
};

/// A sign that leans back to face the cameras, for a parent that never turns. From frame to frame it only checks
/// whether the screen's shape has changed the size its words are drawn at.
/// The parent of the label's object is the whole sign.
Label& BuildWorldLabel(GameObject& parent, const Theme& theme, const WorldLabelLook& look);

/// Paints a word on the ground, `width` wide at most, to be read from the south whichever way `parent` is turned.
void BuildGroundText(GameObject& parent, const Theme& theme, std::string text, Color color, float width);

}  // namespace Town
