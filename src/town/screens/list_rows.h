#pragma once

#include "town/ui/pane.h"

// What the rows of the skills, collection and milestone panels have in common.
namespace Town::ListRows {

inline constexpr float kMargin = 22;
/// The room at the right end of a row for its button or its mark.
inline constexpr Vec2 kActionSize{250, 130};
inline constexpr TextLook kTitleLook{.size = Sizes::kHeadingText, .align = TextAlign::Left};
inline constexpr TextLook kDetailLook{.size = Sizes::kSmallText, .ink = Ink::Soft, .align = TextAlign::Left};

/// Makes a stack start at its lower end, and returns it.
Pane Climbing(const Pane& stack);

/// Makes a template's root a card, and returns its face.
Pane AddFace(GameObject& row, const Theme& theme, float height);
/// A square tile at the face's left end. Returns the image on it, which has no sprite yet.
Image& AddPicture(const Pane& face);
/// Where text can start beside that tile.
float TextIndent(const Pane& face);
/// Named "Collect". It starts inactive.
Button& AddCollectButton(const Pane& face, const Spot& spot, const DataNode& text);
/// A white tick on a green disc.
Pane AddTick(const Pane& parent, const Spot& spot);

}  // namespace Town::ListRows
