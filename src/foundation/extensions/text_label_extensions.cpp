/*
 * Hides the label's text, then raises its visible character limit by one at each timer tick until
 * the whole text shows.
 */
#include "foundation/extensions/text_label_extensions.h"

#include "engine/reactive/scheduler.h"
#include "engine/ui/utf8.h"

namespace Extensions::TextLabelExtensions {
namespace {

int LengthOf(const Label& label) {
    int length = 0;
    for (std::string_view rest = label.Text(); !rest.empty(); TakeCharacter(rest)) ++length;
    return length;
}

}  // namespace

void ShowTextCharacterByAnimation(Label& text, float duration, bool scaledTime) {
    text.SetMaxVisibleCharacters(0);
    // An empty text would make the interval below a division by zero. Four characters over 2
    // seconds give a step every 0.5 seconds.
    if (text.Text().empty()) return;
    text.Timers()
        .Interval(duration / LengthOf(text), scaledTime ? Clock::Game : Clock::Real)
        .TakeWhile([&text](Unit) { return text.MaxVisibleCharacters() < LengthOf(text); })
        .Subscribe(text, [&text] { text.SetMaxVisibleCharacters(text.MaxVisibleCharacters() + 1); });
}

}  // namespace Extensions::TextLabelExtensions
