/*
 * Builds the floating stick's canvas out of plain shapes and puts FloatingJoystick on the area
 * that holds them. The ring is a child of that area and the knob a child of the ring, so moving
 * the ring carries the knob along. Sizes come from joystick.json, and the rims, marks and shadow
 * are fractions of them, so the drawing keeps its proportions at other sizes.
 */
#include "town/screens/joystick_screen.h"

#include "game/components/floating_joystick.h"
#include "town/ui/screen.h"

namespace Town {
namespace {

/// Fractions of the ring's radius.
constexpr float kRimThickness = 0.06f;
// With a radius of 100 a mark is 24 wide and its centre lies 74 out, so it spans 62 to 86 and
// stays inside the rim, which takes the last 6.
constexpr float kMarkSide = 0.24f;
constexpr float kMarkDistance = 0.74f;
/// Fractions of the knob's width.
constexpr float kKnobRim = 0.09f;
// The glow reaches this far past the knob on each side, so a knob 100 wide gets a shadow 160 wide,
// moved down by 8.
constexpr float kKnobShadowReach = 0.3f;
constexpr float kKnobShadowDrop = 0.08f;
constexpr Color kKnobShading{0.8f, 0.82f, 0.92f, 1};

GameObject& AddShape(GameObject& parent, std::string name, const Spot& spot, const Image::Setup& look) {
    GameObject& shape = parent.AddChild(std::move(name));
    shape.Add<RectTransform>(spot);
    shape.Add<Image>(look);
    return shape;
}

GameObject& AddRing(GameObject& parent, Sprites& shapes, const DataNode& data) {
    const float radius = data["size"].AsFloat() / 2;
    const Color rim = data["rimColor"].AsColor();
    GameObject& ring =
        AddShape(parent, "Ring", At::Center(Vec2(2 * radius)), {shapes.Circle(), data["color"].AsColor()});
    AddShape(ring, "Rim", At::Fill(), {shapes.Ring(kRimThickness), rim});

    const Sprite chevron = shapes.Strokes({{{0.18f, 0.36f}, {0.5f, 0.66f}, {0.82f, 0.36f}}}, 0.22f);
    // One chevron serves all four sides: the same turn moves the mark around the centre and
    // rotates the shape, so the two stay in step.
    for (const float degrees : {0.0f, 90.0f, 180.0f, 270.0f}) {
        const Quat turn = AngleAxis(degrees, kForward);
        const Spot spot = At::Center(Vec2(kMarkSide * radius), turn * kUp * (kMarkDistance * radius));
        AddShape(ring, "Mark", spot, {chevron, rim}).Transform().SetLocalRotation(turn);
    }
    return ring;
}

GameObject& AddKnob(GameObject& ring, Sprites& shapes, const DataNode& data) {
    const float size = data["size"].AsFloat();
    // The knob itself is a bare rectangle. Its three pictures hang below it, so moving that one
    // transform moves them together.
    GameObject& knob = ring.AddChild("Knob");
    knob.Add<RectTransform>(At::Center(Vec2(size)));
    AddShape(knob, "Shadow", At::Center(Vec2(size * (1 + 2 * kKnobShadowReach)), {0, -size * kKnobShadowDrop}),
             {shapes.Glow(), data["shadowColor"].AsColor()});
    AddShape(knob, "Rim", At::Fill(), {shapes.Circle(), data["rimColor"].AsColor(), kKnobShading});
    // The face goes on after the full-size rim and is inset by 0.09 of the width: a knob 100 wide
    // shows a rim of 9.
    AddShape(knob, "Face", At::Fill(size * kKnobRim), {shapes.Circle(), data["color"].AsColor(), kKnobShading});
    return knob;
}

}  // namespace

Joystick& BuildJoystick(Scene& scene, const Assets& assets) {
    const DataNode data = assets.Load("joystick.json");
    Sprites& shapes = scene.Services().Resolve<Sprites>();

    GameObject& screen = scene.Create("JoystickScreen");
    screen.Add<Canvas>(Canvas::Setup{.sortOrder = static_cast<int>(ScreenOrder::Joystick)});
    GameObject& area = screen.AddChild("Joystick");
    GameObject& ring = AddRing(area, shapes, data["ring"]);
    GameObject& knob = AddKnob(ring, shapes, data["knob"]);
    return area.Add<FloatingJoystick>(Joystick::Setup{.background = RectTransform::Of(ring),
                                                      .handle = RectTransform::Of(knob),
                                                      .handleRange = data["handleRange"].AsFloat(),
                                                      .deadZone = data["deadZone"].AsFloat()});
}

}  // namespace Town
