/*
 * Init fills in the prize, starts the slide in and schedules the losing sound, while Start
 * connects the continue button once for all showings. The callback waits in a field between Init
 * and the click.
 */
#include "hud/fail_view.h"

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

constexpr double kSighDelaySeconds = 0.3;

}  // namespace

FailView::FailView(const Setup& setup)
    : _animator(setup.animator), _cashRewardText(setup.cashRewardText), _continueButton(setup.continueButton) {}

void FailView::Inject(Container& container) {
    container.Fill(_audioManager);
}

void FailView::Init(std::int64_t cash, std::function<void()> onContinue, CollectionType currency) {
    _onContinue = std::move(onContinue);
    _cashRewardText.SetText(Extensions::NumberExtensions::FormatWithIcon(cash, currency));
    _animator.SetTrigger(AnimatedView::Intro);
    Timers().Timer(kSighDelaySeconds).Subscribe(*this, [this] { _audioManager->PlayLose(); });
}

void FailView::Start() {
    _continueButton.OnClick().Subscribe(*this, [this] { Continue(); });
}

void FailView::Continue() {
    // The field is emptied before the call, so a second tap finds nothing to run, and a callback
    // that calls Init again doesn't lose its new one.
    if (const auto onContinue = std::exchange(_onContinue, {})) onContinue();
    _animator.SetTrigger(AnimatedView::HideTrigger);
}

}  // namespace Game::UI
