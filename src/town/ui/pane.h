#pragma once

#include <optional>
#include <string>

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "town/ui/at.h"
#include "town/ui/theme.h"

namespace Town {

struct ChunkyButton;
struct ScrollingList;

/// How a chunky button looks and sounds. Everything can be left out.
struct ButtonLook {
    std::string text = {};
    /// Green when left out.
    std::optional<Color> color = {};
    float textSize = Sizes::kHeadingText;
    /// Off for a button whose listener plays the sound itself.
    bool clickSound = true;
    /// A white edge, which sets a button off from the town behind it.
    bool edged = false;
};

/// A rectangle of a canvas, to which widgets in the theme's look are added as children. It is only a builder's
/// handle on the object, so pass it by value. Later children are drawn over earlier ones.
///
///     const Pane row = list.rows.Card("Offer", At::Row(180));
///     row.Icon("gem", At::Left({120, 120}, {30, 0}));
///     row.Button("Buy", At::Right({260, 120}, {30, 0}), {.text = "Buy"});
class Pane {
public:
    Pane(GameObject& object, const Town::Theme& theme) : _object(&object), _theme(&theme) {}
    /// Gives an object that has no rectangle yet, such as a template's root, this one.
    Pane(GameObject& object, const Town::Theme& theme, const Spot& spot);

    GameObject& Object() const { return *_object; }
    RectTransform& Rectangle() const { return RectTransform::Of(*_object); }
    const Town::Theme& Theme() const { return *_theme; }
    const Town::Theme::Palette& Colors() const { return _theme->Colors(); }

    /// An empty rectangle.
    Pane Group(std::string name, const Spot& spot = At::Fill()) const;
    /// A flat rounded rectangle, whose Image is on the pane's own object. A large radius makes a pill.
    Pane Plate(std::string name, const Spot& spot, Color color, float radius = Sizes::kRadius) const;
    /// A rounded rectangle with a lip, white unless given a colour.
    Pane Card(std::string name, const Spot& spot, std::optional<Color> color = {}) const;
    /// Makes this pane itself look like a card, and returns its face. Call it before adding anything else.
    Image& PaintCard(std::optional<Color> color = {}, float radius = Sizes::kRadius) const;

    Label& Text(std::string text, const Spot& spot, const TextLook& look = {}) const;
    /// Keeps the sprite's proportions.
    Image& Picture(Sprite sprite, const Spot& spot, Color tint = kWhite) const;
    Image& Icon(std::string_view name, const Spot& spot) const { return Picture(_theme->Icon(name), spot); }
    /// The red dot that calls for attention, on this pane's top right corner. It is one Image, with no children.
    Image& Badge() const;
    /// Darkens all that lies behind this pane, and takes the touches meant for it.
    Image& Dimmer() const;
    /// Fills this pane with an arrow that points up.
    void OutlinedArrow(Color color) const;

    /// The probe and the tests find a button by its name.
    ChunkyButton Button(std::string name, const Spot& spot, const ButtonLook& look = {}) const;
    /// Makes this pane itself a button, with no look of its own.
    Engine::Button& MakeClickable(bool clickSound = true) const;

    /// Returns the filling, which starts empty. Its object's parent is the whole bar.
    Image& ProgressBar(const Spot& spot, Color color) const;
    /// The spot is the area that takes the finger, and the knob is as high as it. `setup` gives the range.
    Engine::Slider& Slider(std::string name, const Spot& spot, Color color, Engine::Slider::Setup setup = {}) const;
    /// Flips between 0 and 1 at a tap.
    Engine::Slider& Switch(std::string name, const Spot& spot) const;

    /// A group that stacks its active children from the top and grows to hold them.
    Pane Stack(std::string name, const Spot& spot, int columns = 1, float gap = Sizes::kGap) const;
    ScrollingList List(std::string name, const Spot& spot = At::Fill(), int columns = 1) const;

private:
    Engine::Slider& AddSlider(Color rim, Engine::Slider::Setup setup) const;

    GameObject* _object;
    const Town::Theme* _theme;
};

/// A button as Pane::Button builds it, with its label for callers that change the text later.
struct ChunkyButton {
    /// The object that carries the button.
    Pane pane;
    Button& button;
    Label& label;
};

/// A list as Pane::List builds it: the view that scrolls, and the pane that its entries go on.
struct ScrollingList {
    ScrollView& view;
    /// The view's only child. Entries are added here, each At::Row.
    Pane rows;
};

}  // namespace Town
