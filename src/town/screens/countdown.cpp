/*
 * Shows one big text at a time by replaying a pop and a fade on the same label. The group starts
 * at alpha 0, so nothing is seen before the first Show.
 */
#include "town/screens/countdown.h"

#include "engine/tween/tweener.h"
#include "engine/ui/canvas_group.h"
#include "town/ui/screen.h"

namespace Town {
namespace {

constexpr float kStartScale = 0.3f;
constexpr float kPopSeconds = 0.25f;
constexpr float kShownSeconds = 0.7f;
constexpr float kFadeSeconds = 0.2f;

}  // namespace

void Countdown::Show(std::string text) {
    _label.SetText(std::move(text));
    // The last text's tweens must go first, or its pending fade would hide the new text too early.
    Tweens().Kill(Transform());
    Tweens().Kill(_group);
    Transform().SetLocalScale(Vec3(kStartScale));
    _group.SetAlpha(1);
    Tweens().Scale(Transform(), kOne, kPopSeconds).SetEase(Ease::OutBack);
    // The delay counts from Show: the pop ends at 0.25 s, the fade starts at 0.7 s and ends at 0.9
    // s.
    Tweens().Fade(_group, 0, kFadeSeconds).SetDelay(kShownSeconds);
}

Countdown& BuildCountdown(Scene& scene, const Theme& theme) {
    constexpr Vec2 kSize{900, 360};
    const Spot aboveCars = At::Center(kSize, {0, 310});
    const Pane figure = BuildBareScreen(scene, theme, "Countdown", ScreenOrder::Toast).Group("Figure", aboveCars);
    Label& label = figure.Text("", At::Fill(), {.size = 300, .ink = Ink::Light});
    label.SetColor(theme.Colors().gold);
    auto& group = figure.Object().Add<CanvasGroup>(CanvasGroup::Setup{.alpha = 0, .blocksTouches = false});
    return figure.Object().Add<Countdown>(label, group);
}

}  // namespace Town
