/*
 * Turns the car list into designs, and makes the templates for a car and for the buttons, zone and
 * arrow that go with one. Designs are checked and their tunings read at loading, while the
 * templates only keep what they need and build when run on an object. A car's recipe first has the
 * rig built and then passes its pieces to the Car component. The second template sets its origin
 * at the car's ground level, on the understanding that it hangs from a car's root.
 */
#include "town/templates/cars.h"

#include <algorithm>

#include "engine/ui/button.h"
#include "foundation/extensions/string_extensions.h"
#include "game/components/car_components.h"
#include "game/data/layers.h"
#include "game/objects/car.h"
#include "hud/car_enter_trigger.h"
#include "hud/enter_car_button.h"
#include "hud/exit_car_button.h"
#include "hud/object_button.h"
#include "town/models/model_objects.h"
#include "town/screens/world_widgets.h"
#include "town/templates/car_rig.h"
#include "town/templates/markers.h"

namespace Town {
namespace {

constexpr Vec2 kEntryZone{4.8f, 6.6f};
// Relative to the object that holds the components, so the spot moves and turns with the car.
constexpr Vec3 kExitPoint{-2, 0, 0};
/// Over the car, and stacked where two can show at once.
constexpr Vec2 kEnterButtonShift{0, 40};
constexpr Vec2 kSellButtonShift{0, 200};
/// Beside the car and level with it, seen from the camera. It shows while the car is still being driven, in the yard
/// at home and in a bay, so over the car it would hide the way ahead, such as the mouth of a garage.
constexpr Vec2 kExitButtonShift{250, -50};

// Cars are told apart by the first two words of their names, so a name needs both. "Red Fox GT"
// and "Red Fox Turbo" would clash. Comparing with the earlier cars alone is enough, since each
// later car is in turn compared with this one.
void CheckName(const DataNode& name, const std::vector<CarDesign>& earlier) {
    const std::string text = name.AsText();
    if (text.find(' ') == std::string::npos) name.Fail("must have at least two words");
    const auto clashes = [&](const CarDesign& other) {
        return Extensions::StringExtensions::IsSameCarName(other.name, text);
    };
    if (std::ranges::any_of(earlier, clashes)) name.Fail("must differ from every other car's in its first two words");
}

}  // namespace

std::vector<CarDesign> ReadCarDesigns(const Workshop& workshop) {
    const DataNode vehicles = workshop.assets.Load("vehicles.json");
    const DataNode cars = workshop.assets.Load("cars.json")["cars"];
    std::vector<CarDesign> designs;
    for (const DataNode& car : ReadSome(cars)) {
        // Has to run before the design is added, or the car would clash with its own name.
        CheckName(car["name"], designs);
        const std::string model = workshop.models.ReadName(car["model"]);
        // The weight in the tuning and the forShow flag are not read from the file, so both keep
        // their defaults here.
        designs.push_back({.name = car["name"].AsText(),
                           .model = model,
                           .tuning = CarTuning::Read(vehicles, car["tuning"].AsText()),
                           .price = car["price"].AsPositiveInt(),
                           .currency = ReadCurrency(car["currency"]),
                           .icon = PortraitOf(workshop.models, model)});
    }
    return designs;
}

Template CarTemplate(const Workshop& workshop, const CarDesign& design) {
    // The design is copied into the recipe, so the caller may change or drop its own without
    // affecting cars built later.
    const auto recipe = [workshop, design](GameObject& root) {
        // The rig comes first because the Car's setup is filled from it, and it needs a root that
        // has no children yet.
        const CarRig rig = BuildCarRig(root, design.tuning, workshop.models.Car(design.model), workshop.sounds);
        root.Add<Game::Objects::Car>(Game::Objects::Car::Setup{.price = design.price,
                                                               .collectionType = design.currency,
                                                               .icon = design.icon,
                                                               .skidMarks = rig.skidMarks,
                                                               .aiSkidMarks = rig.aiSkidMarks,
                                                               .controller = rig.controller,
                                                               .aiController = rig.aiController,
                                                               .waypointProgressTracker = rig.tracker,
                                                               .frictionMaterial = rig.frictionMaterial,
                                                               .standCar = design.forShow});
    };
    return {design.name, recipe};
}

Template CarComponentsTemplate(const Workshop& workshop) {
    // The texts are read while the template is made and kept as strings, so a fault in them shows
    // up then and not when a car's buttons are built.
    const DataNode texts = workshop.assets.Load("cars.json")["buttons"];
    const auto recipe = [workshop, getIn = texts["enter"].AsText(), getOut = texts["exit"].AsText()](GameObject& root) {
        const Theme& theme = workshop.theme;
        root.SetLayer(Game::Layers::Default);
        // A car's root is kCarRideHeight above the ground. Going down by as much puts this
        // object's origin on the ground, so the heights of its children count from there.
        root.Transform().SetLocalPosition(-kUp * kCarRideHeight);

        auto& enter = BuildObjectButton(root, theme, {"EnterCar", getIn, "key", {}, kOverHead, kEnterButtonShift});
        enter.Button().Object().Add<Game::UI::EnterCarButton>();
        auto& exit =
            BuildObjectButton(root, theme, {"ExitCar", getOut, "door", theme.Colors().blue, kZero, kExitButtonShift});
        exit.Button().Object().Add<Game::UI::ExitCarButton>();
        // The label starts empty because it is the one passed on below as sellAmount, to show a
        // sum. Unlike the other two, this button gets no component of its own here.
        auto& sell =
            BuildObjectButton(root, theme, {"SellCar", "", "sell", theme.Colors().orange, kOverHead, kSellButtonShift});

        // The zone and its trigger share this child, apart from the root, so the walk-zone layer
        // need not be put on the object that holds the buttons.
        GameObject& entry = root.AddChild("EntryZone");
        AddZone(entry, Game::Layers::WalkZone, kEntryZone);
        root.Add<Game::Components::CarComponents>(
            Game::Components::CarComponents::Setup{.exitPoint = root.AddChild("ExitPoint", kExitPoint).Transform(),
                                                   .destinationArrow = BuildDestinationArrow(root, workshop.models),
                                                   .enterButton = enter,
                                                   .exitButton = exit,
                                                   .sellButton = sell,
                                                   .sellAmount = sell.Text(),
                                                   .carEnterTrigger = entry.Add<Game::Triggers::CarEnterTrigger>()});
    };
    return {"CarComponents", recipe};
}

}  // namespace Town
