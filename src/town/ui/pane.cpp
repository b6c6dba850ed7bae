/*
 * Builds widgets as trees of child objects, each with a rectangle and mostly one image or label.
 * Group makes the child that the other builders start from; Plate and PaintCard add the rounded
 * shapes, and buttons, bars, sliders and lists are put together from those. Children are drawn in
 * the order they are added, so each builder adds its backgrounds first. A Pane holds only
 * pointers, so the object and the theme must outlive it.
 */
#include "town/ui/pane.h"

#include "engine/ui/list_layout.h"
#include "game/components/button_click_sound.h"

namespace Town {
namespace {

using Sizes::kGap;
using Sizes::kLip;

/// Large enough to round off any bar or switch completely.
constexpr float kPillRadius = 52;
constexpr float kButtonRadius = 30;
/// How a coloured face darkens towards its lower edge.
constexpr Color kFaceShading{0.88f, 0.88f, 0.92f, 1};
constexpr float kBadgeSide = 52;
constexpr float kTrackHeight = 32;
constexpr float kArrowOutlineRounding = 0.1f;
constexpr float kKnobRim = 9;

}  // namespace

Pane::Pane(GameObject& object, const Town::Theme& theme, const Spot& spot) : Pane(object, theme) {
    object.Add<RectTransform>(spot);
}

Pane Pane::Group(std::string name, const Spot& spot) const {
    return {_object->AddChild(std::move(name)), *_theme, spot};
}

Pane Pane::Plate(std::string name, const Spot& spot, Color color, float radius) const {
    const Pane plate = Group(std::move(name), spot);
    plate.Object().Add<Image>(Image::Setup{.sprite = _theme->Shapes().RoundedRect(radius), .color = color});
    return plate;
}

Pane Pane::Card(std::string name, const Spot& spot, std::optional<Color> color) const {
    const Pane card = Group(std::move(name), spot);
    card.PaintCard(color);
    return card;
}

// Adds two children, the lip and then the face over it. Only the face's image is returned, so
// recolouring that later leaves the lip in its first colour.
Image& Pane::PaintCard(std::optional<Color> color, float radius) const {
    const Color face = color.value_or(Colors().card);
    // Pale faces take the well colour for their lip and a white bottom tint, so they are not
    // shaded; other faces get a darker lip and shading.
    const bool isPale = face == Colors().card || face == Colors().paper;
    // The lip is only a strip, so that a large card is not painted twice over.
    Plate("Lip", At::BottomStrip(2 * radius + kLip), isPale ? Colors().well : _theme->Darker(face), radius);
    // Raised by kLip to uncover the lip. The face's lower corners end at kLip + radius, just where
    // the strip's upper corners begin, so those stay hidden behind the face.
    return Group("Face", At::Inset(0, kLip, 0, 0))
        .Object()
        .Add<Image>(Image::Setup{.sprite = _theme->Shapes().RoundedRect(radius),
                                 .color = face,
                                 .bottomTint = isPale ? kWhite : kFaceShading});
}

Label& Pane::Text(std::string text, const Spot& spot, const TextLook& look) const {
    return Group("Text", spot).Object().Add<Label>(_theme->Lettering(std::move(text), look));
}

Image& Pane::Picture(Sprite sprite, const Spot& spot, Color tint) const {
    return Group("Picture", spot)
        .Object()
        .Add<Image>(Image::Setup{.sprite = std::move(sprite), .color = tint, .preserveAspect = true});
}

// The negative inset pushes the badge outwards: a quarter of 52 is 13, so it stands 13 units past
// the corner on both axes.
Image& Pane::Badge() const {
    return Picture(_theme->Icon("badge"), At::TopRight(Vec2(kBadgeSide), Vec2(-kBadgeSide / 4)));
}

Image& Pane::Dimmer() const {
    return Group("Dimmer").Object().Add<Image>(Image::Setup{.color = Colors().dimmer, .raycastTarget = true});
}

// Both arrows fill the same rectangle, so the ink one must be added first to lie behind the
// coloured one.
void Pane::OutlinedArrow(Color color) const {
    Picture(_theme->Arrow(kArrowOutlineRounding), At::Fill(), Colors().ink);
    Picture(_theme->Arrow(), At::Fill(), color);
}

ChunkyButton Pane::Button(std::string name, const Spot& spot, const ButtonLook& look) const {
    const Pane pane = Group(std::move(name), spot);
    Engine::Button& button = pane.MakeClickable(look.clickSound);
    // The margin is the difference between the two corner radii, so the edge's corners and the
    // button's share their centres. Added before the card, so that it lies behind it.
    if (look.edged) pane.Plate("Edge", At::Fill(kButtonRadius - Sizes::kRadius), kWhite);
    pane.PaintCard(look.color.value_or(Colors().green), kButtonRadius);
    // The bottom inset of kLip centres the text on the face and not on the whole button.
    Label& label = pane.Text(look.text, At::Inset(kGap, kLip, kGap, 0), {.size = look.textSize, .ink = Ink::Light});
    return {pane, button, label};
}

Engine::Button& Pane::MakeClickable(bool clickSound) const {
    auto& button = _object->Add<Engine::Button>();
    if (clickSound) _object->Add<Game::Components::ButtonClickSound>();
    return button;
}

// The filling covers the whole bar and is revealed through its fill amount, so progress is shown
// without resizing the rectangle.
Image& Pane::ProgressBar(const Spot& spot, Color color) const {
    return Plate("Bar", spot, Colors().well, kPillRadius)
        .Group("Filling")
        .Object()
        .Add<Image>(Image::Setup{.sprite = _theme->Shapes().RoundedRect(kPillRadius),
                                 .color = color,
                                 .bottomTint = kFaceShading,
                                 .fillAmount = 0});
}

Engine::Slider& Pane::Slider(std::string name, const Spot& spot, Color color, Engine::Slider::Setup setup) const {
    const Pane slider = Group(std::move(name), spot);
    // The knob and the track are sized once from the height at this moment; a later change of
    // height does not update them.
    const float height = slider.Rectangle().Size().y;
    // Centres the track in the touch area: a height of 72 leaves 20 above and below, and At::Fill
    // takes the same 20 off each end.
    const float margin = (height - kTrackHeight) / 2;
    const Pane track = slider.Plate("Track", At::Fill(margin), Colors().well, kPillRadius);
    // Replaces any fill that the caller set, as AddSlider does with the handle. The setup is a
    // copy, so the caller's own is untouched.
    setup.fill = &track.Plate("Filling", At::Fill(), color, kPillRadius).Rectangle();
    return slider.AddSlider(color, setup);
}

Engine::Slider& Pane::Switch(std::string name, const Spot& spot) const {
    const Pane toggle = Plate(std::move(name), spot, Colors().grey, kPillRadius);
    // The filling overhangs the knob's run by half a knob, so that the knob hides it when the switch is off.
    const float halfKnob = toggle.Rectangle().Size().y / 2;
    // The same inset as the knob's run in AddSlider, so that the filling and the knob travel over
    // the same stretch.
    const Pane run = toggle.Group("Track", At::Inset(halfKnob, 0, halfKnob, 0));
    const Pane filling = run.Plate("Filling", At::Inset(-halfKnob, 0, -halfKnob, 0), Colors().green, kPillRadius);
    return toggle.AddSlider(Colors().well, {.fill = &filling.Rectangle(), .wholeNumbers = true, .isSwitch = true});
}

// Call it after the track is built, so that the knob is drawn on top. The slider goes on this
// pane's own object, which makes the whole pane its area.
Engine::Slider& Pane::AddSlider(Color rim, Engine::Slider::Setup setup) const {
    const float side = Rectangle().Size().y;
    // The run stops half a knob short of each end, so a knob centred on either end of it still
    // lies within the pane.
    const Pane knob = Group("Run", At::Inset(side / 2, 0, side / 2, 0)).Group("Knob", At::Center(Vec2(side)));
    knob.Picture(_theme->Shapes().Circle(), At::Fill(), rim);
    knob.Picture(_theme->Shapes().Circle(), At::Fill(kKnobRim));
    setup.handle = &knob.Rectangle();
    return _object->Add<Engine::Slider>(setup);
}

Pane Pane::Stack(std::string name, const Spot& spot, int columns, float gap) const {
    const Pane stack = Group(std::move(name), spot);
    // Hung by its top edge, so that it grows downwards.
    RectTransform& rectangle = stack.Rectangle();
    // The offsets are read before the pivot changes and put back after it. Otherwise the anchored
    // position would refer to the new pivot, and a rectangle 200 high would drop by 100.
    const Vec2 min = rectangle.OffsetMin(), max = rectangle.OffsetMax();
    rectangle.SetPivot({0.5f, 1});
    rectangle.SetOffsets(min, max);
    stack.Object().Add<ListLayout>(ListLayout::Setup{.columns = columns, .spacing = Vec2(gap)});
    return stack;
}

ScrollingList Pane::List(std::string name, const Spot& spot, int columns) const {
    const Pane window = Group(std::move(name), spot);
    // The rows start with no height and get it from the stack's layout as entries are added.
    const Pane rows = window.Stack("Rows", At::Row(0), columns);
    return {window.Object().Add<ScrollView>(ScrollView::Setup{.content = rows.Rectangle()}), rows};
}

}  // namespace Town
