#include "town/places/show_rooms.h"

#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/data/layers.h"
#include "game/objects/car_show_room.h"
#include "game/objects/driver_show_room.h"
#include "town/models/model_objects.h"
#include "town/templates/confetti.h"
#include "town/ui/curtain.h"
#include "town/ui/screen.h"
#include "town/ui/wide_screen_spot.h"

namespace Town {
namespace {

using Game::Objects::CarShowRoom;
using Game::Objects::DriverShowRoom;
using Game::Objects::ShowRoom;

/// Well away from the town, so that a display copy never stands in any of its zones.
constexpr Vec3 kBackstage{1000, 0, 0};
/// Behind what is on display, so that no flake flies at the camera.
constexpr Vec3 kConfettiCannon{0, 0.5f, 3};
/// As wide as an upright screen, so that on a wide one the words move aside and leave the middle to the display.
constexpr Vec2 kColumn{Canvas::kShorterSide, 200};
constexpr Vec2 kNarrowColumn{720, kColumn.y};
constexpr Vec2 kChoiceSize{620, 140};
constexpr float kChoicesFromBottom = 70;

/// What the two showrooms have in common, on the way to being one or the other.
class RoomBuilder {
public:
    RoomBuilder(const Workshop& workshop, DataNode room, std::string name, Layer layer, const std::vector<Canvas*>& hud)
        : _workshop(workshop),
          _room(std::move(room)),
          _root(workshop.scene.Create(name)),
          _screen(BuildScreen(workshop.scene, workshop.theme, name + "Screen", ScreenOrder::Showroom)),
          _choices(BuildChoiceRow()) {
        _root.SetActive(false);
        _root.Add<Curtain>(hud);
        _screen.whole.Object().SetParent(&_root);
        _root.SetLayer(layer);
    }

    GameObject& Root() const { return _root; }

    ShowRoom::Stage Stage() const {
        GameObject& stage = _root.AddChild("Stage", kBackstage);
        Show(stage, _workshop.models, "showroom_stage").Transform().SetLocalScale(Vec3(_room["stageScale"].AsFloat()));
        GameObject& container = stage.AddChild("Container");
        container.Transform().SetLocalEulerAngles({0, _room["heading"].AsFloat(), 0});

        const Pane heading = _screen.safe.Group("Heading", At::TopLeft(kColumn, {0, Sizes::kTopBarHeight}));
        heading.Text(_room["headline"].AsText(), At::TopStrip(70), {.size = Sizes::kHeadingText, .ink = Ink::Light});
        Label& title = heading.Text("", At::TopStrip(120, 60), {.size = 104, .ink = Ink::Light});
        return {BuildCamera(stage), container.Transform(), BuildConfetti(stage, _workshop.theme, kConfettiCannon),
                title};
    }

    Button& Choice(const std::string& name) const {
        const DataNode choice = _room["choices"][name];
        const ButtonLook look{
            .text = choice["text"].AsText(), .color = _workshop.theme.ReadColor(choice["color"]), .edged = true};
        return _choices.Button(name, At::Row(kChoiceSize.y), look).button;
    }

private:
    Pane BuildChoiceRow() const {
        // Catches every touch, so that a drag turns the camera and leaves the joystick alone.
        _screen.whole.Object().Add<Image>(Image::Setup{.color = kClear, .raycastTarget = true});
        const Pane footer = _screen.safe.Group("Footer", At::BottomRight(kColumn));
        footer.Object().Add<WideScreenSpot>(At::BottomRight(kColumn), At::BottomRight(kNarrowColumn));
        const Pane choices = footer.Stack("Choices", At::Bottom(kChoiceSize));
        // Standing on its bottom edge, the stack grows upwards.
        choices.Rectangle().SetPivot({0.5f, 0});
        choices.Rectangle().SetAnchoredPosition({0, kChoicesFromBottom});
        return choices;
    }

    Camera& BuildCamera(GameObject& stage) const {
        GameObject& object = stage.AddChild("Camera", _room["camera"].AsVec3());
        object.Transform().SetLocalRotation(LookRotation(_room["lookAt"].AsVec3() - _room["camera"].AsVec3()));
        return object.Add<Camera>(Camera::Setup{.farPlane = 80,
                                                .layers = MaskOf(_root.Layer()),
                                                .background = _workshop.models.Palette().Read(_room["background"]),
                                                .depth = 1});
    }

    const Workshop& _workshop;
    DataNode _room;
    GameObject& _root;
    ScreenCanvas _screen;
    Pane _choices;
};

CarShowRoom& BuildCarShowRoom(const RoomBuilder& room) {
    // In the order in which they stand on the screen.
    Button& drive = room.Choice("Drive");
    Button& home = room.Choice("Home");
    Button& mall = room.Choice("Mall");
    Button& park = room.Choice("Park");
    return room.Root().Add<CarShowRoom>(room.Stage(), CarShowRoom::Buttons{park, home, mall, drive});
}

DriverShowRoom& BuildDriverShowRoom(const RoomBuilder& room) {
    Button& take = room.Choice("Take");
    Button& home = room.Choice("Home");
    Button& skip = room.Choice("Skip");
    return room.Root().Add<DriverShowRoom>(room.Stage(), DriverShowRoom::Buttons{home, take, skip});
}

}  // namespace

ShowRooms BuildShowRooms(const Workshop& workshop, const std::vector<Canvas*>& hud) {
    const DataNode file = workshop.assets.Load("show_rooms.json");
    return {BuildCarShowRoom({workshop, file["cars"], "CarShowRoom", Game::Layers::ShowCar, hud}),
            BuildDriverShowRoom({workshop, file["drivers"], "DriverShowRoom", Game::Layers::ShowDriver, hud})};
}

}  // namespace Town
