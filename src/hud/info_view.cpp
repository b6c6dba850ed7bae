#include "hud/info_view.h"

#include "engine/reactive/scheduler.h"
#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "foundation/extensions/number_extensions.h"

namespace Game::UI {
namespace {

constexpr float kFadeSeconds = 0.3f;
constexpr double kShownSeconds = 3.5;

}  // namespace

void InfoView::SetText(std::string text) {
    _infoText.SetText(std::move(text));
    // Even at full alpha: a fade-out that has only just been started would take the new text with it.
    Tweens().Kill(_canvasGroup);
    if (!Extensions::NumberExtensions::Approximately(_canvasGroup.Alpha(), 1.0f)) {
        Tweens().Fade(_canvasGroup, 1, kFadeSeconds);
    }
    _disposable.Dispose();
    _disposable =
        Timers().Timer(kShownSeconds).Subscribe(*this, [this] { Tweens().Fade(_canvasGroup, 0, kFadeSeconds); });
}

}  // namespace Game::UI
