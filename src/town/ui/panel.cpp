/*
 * Builds sheets that slide up over a dimmed screen, and panels, which are sheets with paper, a
 * content area and a title bar. BuildSheet lays out the nested groups and gives the screen's
 * object an animator with a hide clip and an intro clip. BuildPanel adds its parts to the sheet
 * from back to front and hands back the close button without a listener of its own.
 */
#include "town/ui/panel.h"

#include "engine/tween/ease.h"
#include "engine/ui/canvas_group.h"
#include "hud/animated_view.h"

namespace Town {
namespace {

using Game::UI::AnimatedView;
using Sizes::kGap;

constexpr float kOpenSeconds = 0.28f;
constexpr float kCloseSeconds = 0.18f;
constexpr float kSlideDistance = 420;
constexpr float kPadding = 30;
constexpr float kTitleBarHeight = 140;
constexpr float kCloseButtonSide = 108;

/// The clips that slide `slide` and fade all of `shown`.
std::vector<Animator::Clip> SlideClips(const Pane& shown, RectTransform& slide) {
    // A canvas of its own, because the outer one belongs to whoever puts the panel aside while it is open.
    auto& canvas = shown.Object().Add<Canvas>();
    auto& group = shown.Object().Add<CanvasGroup>();
    // The clips keep references to these three components, so they must live as long as the
    // animator.
    const auto pose = [&canvas, &group, &slide](float openness, bool opening) {
        // The canvas draws from the first moment of opening, when openness is still 0, and goes
        // off only when closing reaches 0.
        canvas.SetEnabled(opening || openness > 0);
        group.SetAlpha(openness);
        group.SetBlocksTouches(opening);
        // Openness 0 puts the sheet 420 below its place. OutBack runs past 1 before it settles, so
        // at 1.1 the sheet stands 42 above it.
        slide.SetAnchoredPosition({0, (openness - 1) * kSlideDistance});
    };
    return {{.trigger = std::string(AnimatedView::HideTrigger),
             .duration = kCloseSeconds,
             .pose = [pose](float t) { pose(1 - Evaluate(Ease::InQuad, t), false); }},
            {.trigger = std::string(AnimatedView::Intro), .duration = kOpenSeconds, .pose = [pose](float t) {
                 pose(Evaluate(Ease::OutBack, t), true);
             }}};
}

Button& AddTitleBar(const Pane& sheet, const PanelLook& look) {
    const Pane bar = sheet.Card("TitleBar", At::TopStrip(kTitleBarHeight), look.color);
    // A card's face starts kLip above its bottom edge, so its middle lies half of that above the
    // card's middle.
    const float lift = Sizes::kLip / 2;
    bar.Icon(look.icon, At::Left({96, 96}, {kPadding, lift}));
    // The icon ends at 30 + 96 = 126, so an inset of 150 keeps the title clear of it.
    bar.Text(look.title, At::Inset(150, Sizes::kLip, 150, 0), {.size = Sizes::kTitleText, .ink = Ink::Light});
    const ChunkyButton close =
        bar.Button("Close", At::Right(Vec2(kCloseButtonSide), {kGap, lift}), {.color = sheet.Colors().red});
    close.pane.Picture(sheet.Theme().Cross(), At::Center({56, 56}, {0, lift}));
    return close.button;
}

}  // namespace

Sheet BuildSheet(Scene& scene, const Theme& theme, std::string name, ScreenOrder order, float width,
                 std::optional<float> height) {
    const Pane screen = BuildBareScreen(scene, theme, std::move(name), order);
    const Pane shown = screen.Group("Shown");
    shown.Dimmer();

    // The pose overwrites the anchored position, so what slides is a group that rests at zero
    // inside the inset room. The dimmer lies outside it, and so fades without moving.
    const Pane slide = AddSafeArea(shown).Group("Room", At::Inset(0, kGap, 0, Sizes::kTopBarHeight)).Group("Slide");
    const Spot fullHeight{.anchorMin = {0.5f, 0}, .anchorMax = {0.5f, 1}, .sizeDelta = {width, 0}};
    const Pane pane = slide.Group("Sheet", height ? At::Center({width, *height}) : fullHeight);
    return {screen.Object(), screen.Object().Add<Animator>(SlideClips(shown, slide.Rectangle())), pane};
}

// Sets only the title, icon and colour; the other fields keep their defaults until the caller
// changes them.
PanelLook PanelLook::Read(const DataNode& panel, const Theme& theme) {
    return {.title = panel["title"].AsText(), .icon = panel["icon"].AsText(), .color = theme.ReadColor(panel["color"])};
}

Panel BuildPanel(Scene& scene, const Theme& theme, std::string name, const PanelLook& look) {
    constexpr float kAboveContent = kTitleBarHeight + kGap;
    std::optional<float> height = look.contentHeight;
    // The look gives the height of the content alone. What is added here equals the content's top
    // and bottom insets below, so the content gets exactly the height asked for.
    if (height) *height += kAboveContent + kPadding;

    const Sheet sheet =
        BuildSheet(scene, theme, std::move(name), look.order, kPanelContentWidth + 2 * kPadding, height);
    // The paper starts behind the title bar, so that none of it shows around the bar's corners.
    sheet.pane.Card("Paper", At::Inset(0, 0, 0, kGap), theme.Colors().paper);
    const Pane content = sheet.pane.Group("Content", At::Inset(kPadding, kPadding, kPadding, kAboveContent));
    // The title bar is built last, after the content group, so it is drawn over the paper and the
    // content.
    return {sheet.object, sheet.animator, content, AddTitleBar(sheet.pane, look)};
}

}  // namespace Town
