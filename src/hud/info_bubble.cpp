/*
 * Keeps a visible flag that changes at once while the scale follows in a short tween, and may hide
 * the bubble again by timer.
 */
#include "hud/info_bubble.h"

#include "engine/reactive/scheduler.h"
#include "engine/tween/tweener.h"
#include "engine/ui/label.h"

namespace Game::UI {
namespace {

constexpr float kPopSeconds = 0.15f;
constexpr double kAutoHideSeconds = 5;

}  // namespace

const std::string& InfoBubble::Text() const {
    return _text.Text();
}

void InfoBubble::SetText(std::string text) {
    _text.SetText(std::move(text));
}

void InfoBubble::Show() {
    _isVisible.Set(true);
    PopTo(kOne);
    // Restarts the countdown: shown at 0 and again at 3 seconds, the bubble hides at 8, not 5.
    _autoHideDisposable.Dispose();
    if (_autoHide) _autoHideDisposable = Timers().Timer(kAutoHideSeconds).Subscribe(*this, [this] { Hide(); });
}

void InfoBubble::Hide() {
    _isVisible.Set(false);
    PopTo(kZero);
}

void InfoBubble::Toggle() {
    _isVisible.Value() ? Hide() : Show();
}

void InfoBubble::PopTo(Vec3 scale) {
    Tweens().Scale(Transform(), scale, kPopSeconds).SetEase(Ease::InOutSine);
}

}  // namespace Game::UI
