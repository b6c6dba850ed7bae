#include "town/screens/world_widgets.h"

#include <cmath>
#include <numbers>

#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"
#include "game/data/layers.h"
#include "town/templates/markers.h"
#include "town/ui/billboard.h"
#include "town/ui/on_screen_group.h"
#include "town/ui/pane.h"
#include "town/ui/word_size.h"

namespace Town {
namespace {

using Game::UI::ActionContainer;
using Game::UI::ObjectButton;

constexpr float kUnitsPerMetre = 100;
/// A pad is laid out at this size, then scaled to its own.
constexpr float kPadUnits = 300;
/// Above the paving and its markings.
constexpr float kPadLift = 0.09f;
constexpr float kPaintLift = 0.06f;
constexpr float kPaintUnits = 200;
constexpr float kBobSeconds = 0.7f;
constexpr float kBobHeight = 30;

/// Buttons are drawn over the signs in the town, which may stand nearer the camera than what a button hangs from, and
/// over the navigation arrow and the hint on the screen.
constexpr int kSignOrder = 0;
constexpr int kButtonOrder = 1;

Pane AddWorldCanvas(GameObject& object, const Theme& theme, Vec2 size, bool depthTested, int order = kSignOrder) {
    const Pane pane(object, theme, At::Center(size));
    object.Add<Canvas>(Canvas::Setup{.space = CanvasSpace::World, .sortOrder = order, .depthTested = depthTested});
    return pane;
}

Pane AddPadFace(GameObject& pad, const Theme& theme, float size) {
    const Pane face = AddWorldCanvas(pad.AddChild("Face", {0, kPadLift, 0}), theme, Vec2(kPadUnits), true);
    face.Object().Transform().SetLocalEulerAngles({90, 0, 0});
    face.Object().Transform().SetLocalScale(Vec3(size / kPadUnits));
    constexpr float kCorner = 48;
    face.Plate("Ground", At::Fill(), theme.Colors().glass, kCorner)
        .Group("Frame")
        .Object()
        .Add<Image>(Image::Setup{.sprite = theme.Shapes().RoundedFrame(kCorner, 12), .hollow = true});
    return face;
}

GameObject& AddHintArrow(const Pane& button) {
    const Pane holder = button.Group("HintArrow", At::Top({130, 130}, {0, -135}));
    const Pane arrow = holder.Group("Arrow");
    arrow.OutlinedArrow(button.Colors().gold);
    arrow.Object().Transform().SetLocalEulerAngles({0, 0, 180});
    const auto bob = [&rectangle = arrow.Rectangle()](float t) {
        rectangle.SetAnchoredPosition({0, kBobHeight * std::sin(t * std::numbers::pi_v<float>)});
    };
    holder.Object().Add<Animator>(std::vector<Animator::Clip>{{"bob", kBobSeconds, true, bob}});
    holder.Object().SetActive(false);
    return holder.Object();
}

}  // namespace

ActionContainer& BuildPad(GameObject& parent, const Theme& theme, const PadLook& look) {
    GameObject& pad = parent.AddChild(look.name, look.position);
    const Pane face = AddPadFace(pad, theme, look.size);
    auto& progress = face.Group("Progress", At::Fill(16))
                         .Object()
                         .Add<Image>(Image::Setup{.sprite = theme.Shapes().Circle(),
                                                  .color = theme.Colors().green,
                                                  .fillMethod = FillMethod::Radial,
                                                  .fillAmount = 0});
    const Vec2 iconSize{230, 160};
    const Spot iconSpot = At::Top(iconSize, {0, 28});
    Image& picture = face.Picture({}, iconSpot);
    picture.Object().SetActive(false);
    Image& icon = face.Picture(look.icon.empty() ? Sprite{} : theme.Icon(look.icon), iconSpot);
    icon.Object().SetActive(!look.icon.empty());
    // On a wide screen the price grows up from the face's bottom edge, the picture gives way under the top, and the
    // caption grows down. A caption that grows up instead has the price rise from the edge to make room for it, and
    // the picture give way the more.
    const bool captionRises = look.captionGrowth.y > 0;
    for (Image* shown : {&picture, &icon}) {
        shown->Object().Add<WordSize>(
            WordSize::Setup{.power = captionRises ? -2.0f : -1.0f, .shift = {0, -iconSize.y / 2}});
    }
    constexpr float kPriceHeight = 90;
    constexpr float kPriceRise = 60;
    const Vec2 captionLine{look.captionWidth, 100};
    Label& price = face.Text("", At::BottomStrip(kPriceHeight, 18, 16, 16), {.size = 72, .ink = Ink::Light});
    const float priceShift = kPriceHeight / 2 + (captionRises ? kPriceRise : 0);
    price.Object().Add<WordSize>(WordSize::Setup{.shift = {0, priceShift}});
    std::string captionText = look.caption;
    const std::size_t space = captionText.find(' ');
    const bool twoLines = look.captionWraps && space != std::string::npos;
    if (twoLines) captionText.replace(space, 1, "<br>");
    const Vec2 captionSize = captionLine * Vec2(1, twoLines ? 2 : 1);
    // Its top edge lies just below the face's.
    const Spot captionSpot = At::Bottom(captionSize, {0, -8 - captionSize.y});
    Label& caption = face.Text(captionText, captionSpot, {.size = 84, .ink = Ink::Light});
    caption.Object().Add<WordSize>(WordSize::Setup{.shift = look.captionGrowth * captionSize / 2.0f});

    return pad.Add<ActionContainer>(ActionContainer::Setup{
        .iconRawImage = picture,
        .iconImage = icon,
        .progressImage = progress,
        .priceText = price,
        .bottomText = caption,
        // The face itself, which the player's body meets as soon as their figure is drawn over any of it.
        .collider = AddZone(pad, Game::Layers::Zone, Vec2(look.size)),
        .noPrice = look.noPrice,
        .autoCharge = look.autoCharge});
}

ObjectButton& BuildObjectButton(GameObject& parent, const Theme& theme, const ObjectButtonLook& look) {
    GameObject& object = parent.AddChild(look.name + "Billboard", look.offset);
    const Pane billboard = AddWorldCanvas(object, theme, kObjectButtonSize, false, kButtonOrder);
    object.SetActive(false);

    const Spot spot = At::Center(kObjectButtonSize, look.shift + Vec2(0, kObjectButtonSize.y / 2));
    const ChunkyButton button =
        billboard.Button(look.name, spot, {.text = look.text, .color = look.color, .edged = true});
    if (!look.icon.empty()) {
        button.pane.Icon(look.icon, At::Left({84, 84}, {Sizes::kGap, Sizes::kLip / 2}));
        button.label.RectTransform().Set(At::Inset(110, Sizes::kLip, Sizes::kGap, 0));
    }
    GameObject& arrow = AddHintArrow(button.pane);
    // The buttons over one thing keep out of the screen's edges together.
    auto* group = parent.Get<OnScreenGroup>();
    if (!group) group = &parent.Add<OnScreenGroup>();
    group->Add(object.Add<Billboard>(Billboard::Setup{
        .point = look.offset, .whole = {&button.button.RectTransform(), &RectTransform::Of(arrow)}, .group = group}));
    return object.Add<ObjectButton>(ObjectButton::Setup{*object.Get<Canvas>(), button.button, button.label, &arrow});
}

Label& BuildWorldLabel(GameObject& parent, const Theme& theme, const WorldLabelLook& look) {
    const Vec2 size = look.size * kUnitsPerMetre;
    const Pane sign = AddWorldCanvas(parent.AddChild("Sign", look.offset), theme, size, false);
    sign.Object().Transform().SetEulerAngles({kCameraPitch, 0, 0});
    sign.Object().Transform().SetLocalScale(Vec3(1 / kUnitsPerMetre));
    if (look.grows) sign.Object().Add<WordSize>(WordSize::Setup{});
    if (look.plate) sign.Plate("Plate", At::Fill(), *look.plate);
    return sign.Text(look.text, At::Inset(Sizes::kGap, 0, Sizes::kGap, 0), {.size = size.y * 2 / 3, .ink = Ink::Light});
}

void BuildGroundText(GameObject& parent, const Theme& theme, std::string text, Color color, float width) {
    const Pane paint = AddWorldCanvas(parent.AddChild("Paint", {0, kPaintLift, 0}), theme, Vec2(kPaintUnits), true);
    paint.Object().Transform().SetEulerAngles({90, 0, 0});
    paint.Object().Transform().SetLocalScale(Vec3(width / kPaintUnits));
    paint.Text(std::move(text), At::Fill(kPaintUnits / 10), {.size = kPaintUnits * 0.6f}).SetColor(color);
}

}  // namespace Town
