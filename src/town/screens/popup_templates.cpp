/*
 * Registers two templates that build popup objects on demand: the canvas that popups are shown on,
 * and a message window with a title, a text and one button. Nothing is built at registration. When
 * a template runs, it fills the object it is given and finishes by adding the component that
 * drives it, with references to the parts just made.
 */
#include "town/screens/popup_templates.h"

#include "engine/ui/canvas_group.h"
#include "foundation/popups/i_popup_loader.h"
#include "foundation/popups/message_popup.h"
#include "foundation/popups/popup_view.h"
#include "town/ui/screen.h"

namespace Town {
namespace {

using Common::Popups::Data::PopupAnimationType;
using Common::Popups::Popups::MessagePopup;
using Common::Popups::Views::PopupView;
using Sizes::kGap;

// The message gets what the title bar and the button leave. Its width is 880 - 2 * 50 = 780, and
// its height is 640 - 140 - (50 + 130) = 320, less a gap at each end.
constexpr Vec2 kWindowSize{880, 640};
constexpr Vec2 kButtonSize{420, 130};
constexpr float kTitleBarHeight = 140;
constexpr float kPadding = 50;
constexpr float kShowSeconds = 0.2f;
constexpr float kHideSeconds = 0.15f;

// Gives the popups a canvas in the Popup order, with a dimmer, a camera and a safe area for the
// PopupView to work with.
void BuildPopupView(GameObject& object, const Theme& theme) {
    object.Add<Canvas>(Canvas::Setup{.sortOrder = static_cast<int>(ScreenOrder::Popup)});
    const Pane screen(object, theme);
    auto& dimmer = screen.Dimmer();
    // The dimmer starts inactive, so an idle canvas doesn't darken the screen. The view gets a
    // reference to switch it with.
    dimmer.Object().SetActive(false);
    // Popups are all canvas, so their camera has nothing of the town to show.
    auto& camera = object.AddChild("Camera").Add<Camera>(Camera::Setup{.layers = 0, .isOverlay = true});
    object.Add<PopupView>(PopupView::Setup{camera, AddSafeArea(screen).Rectangle(), dimmer});
}

// The title, message and button label start empty, because one template serves every message and
// the words arrive through MessagePopup.
void BuildMessagePopup(GameObject& object, const Theme& theme) {
    const Pane window(object, theme, At::Center(kWindowSize));
    // The paper starts a gap below the window's top, where the title bar covers its upper edge. As
    // a raycast target it also takes touches that land beside the button.
    window.Group("Paper", At::Inset(0, 0, 0, kGap)).PaintCard(theme.Colors().paper).SetRaycastTarget(true);
    Label& title = window.Card("TitleBar", At::TopStrip(kTitleBarHeight), theme.Colors().blue)
                       .Text("", At::Inset(kPadding, Sizes::kLip, kPadding, 0), {Sizes::kTitleText, Ink::Light});
    // The lower inset adds up the button's margin, its height and a gap. The upper one clears the
    // title bar, so a wrapped message has a box of its own.
    Label& message =
        window.Text("", At::Inset(kPadding, kPadding + kButtonSize.y + kGap, kPadding, kTitleBarHeight + kGap),
                    {.size = Sizes::kHeadingText, .wrap = true});
    const ChunkyButton button = window.Button("PopupButton", At::Bottom(kButtonSize, {0, kPadding}));

    // The CanvasGroup is added while the setup is being put together, so it is already on the
    // object when MessagePopup arrives. Showing scales the window in 0.2 seconds and hiding fades
    // it in 0.15.
    object.Add<MessagePopup>(MessagePopup::Setup{.popup = {.canvasGroup = &object.Add<CanvasGroup>(),
                                                           .showAnimation = {PopupAnimationType::Scale, kShowSeconds},
                                                           .hideAnimation = {PopupAnimationType::Fade, kHideSeconds}},
                                                 .titleText = title,
                                                 .messageText = message,
                                                 .buttonText = button.label,
                                                 .button = button.button});
}

}  // namespace

// Both templates keep a reference to the theme and use it whenever they run, so the theme must
// live as long as the resources can build popups.
void AddPopupTemplates(Resources& resources, const Theme& theme) {
    resources.Add(PopupView::kResource,
                  Template{PopupView::kResource, [&theme](GameObject& object) { BuildPopupView(object, theme); }});
    // The path is derived from the class, so a lookup by the same type finds this template without
    // a name being repeated elsewhere.
    resources.Add(Common::Popups::Loaders::TemplatePathOf(typeid(MessagePopup)),
                  Template{"MessagePopup", [&theme](GameObject& object) { BuildMessagePopup(object, theme); }});
}

}  // namespace Town
