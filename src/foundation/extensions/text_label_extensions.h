#pragma once

#include "engine/ui/label.h"
#include "foundation/namespaces.h"

namespace Extensions::TextLabelExtensions {

/// Reveals the label one character at a time over `duration` seconds, of game time if `scaledTime` and else of real
/// time. Markup counts towards the length, so a text with some is complete a little early.
void ShowTextCharacterByAnimation(Label& text, float duration, bool scaledTime);

}  // namespace Extensions::TextLabelExtensions
