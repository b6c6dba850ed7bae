/*
 * Fills in and opens the win panel, then runs the caller's callback when the player continues.
 * Init stores the callback, sets the texts, fires the intro trigger and times the fanfare. The
 * continue button, wired up in Start, fires the hide trigger and uses up the stored callback.
 */
#include "hud/win_view.h"

#include <utility>

#include "engine/reactive/scheduler.h"
#include "engine/tween/animator.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "foundation/audio/i_audio_manager.h"
#include "foundation/extensions/number_extensions.h"
#include "hud/animated_view.h"

namespace Game::UI {
namespace {

constexpr double kFanfareDelaySeconds = 0.3;

}  // namespace

WinView::WinView(const Setup& setup)
    : _animator(setup.animator),
      _cashAmount(setup.cashAmount),
      _label(setup.label),
      _continueButton(setup.continueButton) {}

void WinView::Inject(Container& container) {
    container.Fill(_audioManager);
}

void WinView::Init(std::int64_t cash, std::string text, std::function<void()> onHide, CollectionType currency) {
    _onHide = std::move(onHide);
    _cashAmount.SetText(Extensions::NumberExtensions::FormatWithIcon(cash, currency));
    _label.SetText(std::move(text));
    _animator.SetTrigger(AnimatedView::Intro);
    Timers().Timer(kFanfareDelaySeconds).Subscribe(*this, [this] { _audioManager->PlayLevelPass(); });
}

void WinView::Start() {
    _continueButton.OnClick().Subscribe(*this, [this] { Continue(); });
}

void WinView::Continue() {
    _animator.SetTrigger(AnimatedView::HideTrigger);
    // Emptied before it is called, so a second click calls nothing, and a callback that calls Init
    // again does not lose the new one stored there.
    if (const auto onHide = std::exchange(_onHide, {})) onHide();
}

}  // namespace Game::UI
