/*
 * Turns drivers.json into templates and puts the walking player into the scene. Names, the zone
 * and models are checked as soon as the templates are read, but a driver's prices, currencies and
 * button texts are read from the captured data when a template is built. The player has no
 * template: it is created at once, with its character controller switched off.
 */
#include "town/templates/people.h"

#include <algorithm>

#include "activities/drivers/driver.h"
#include "engine/physics/character_controller.h"
#include "game/data/bodies.h"
#include "game/data/layers.h"
#include "game/data/tags.h"
#include "game/objects/player.h"
#include "hud/object_button.h"
#include "town/models/model_objects.h"
#include "town/screens/world_widgets.h"
#include "town/templates/markers.h"

namespace Town {
namespace {

using Game::Drivers::Driver;

/// A follower's buttons hang below their feet, clear of those over the car that they may stand beside.
constexpr Vec2 kAssignShift{170, -210};
// Mirrors the assign button, which leaves the two 340 apart with the take button's place midway
// between them.
constexpr Vec2 kWaitShift{-170, -210};
constexpr Vec2 kTakeShift{0, -210};

// Looks for a clash in both directions, so the order in the file makes no difference: "Robin"
// fails after "Rob", and "Rob" fails after "Robin". Equal names fail too, as each contains the
// other.
void CheckName(const DataNode& name, const std::vector<Template>& earlier) {
    const std::string text = name.AsText();
    const auto clashes = [&](const Template& other) {
        return text.find(other.name) != std::string::npos || other.name.find(text) != std::string::npos;
    };
    if (std::ranges::any_of(earlier, clashes)) name.Fail("must neither contain another driver's nor be part of one");
}

// Zero is refused like a negative size, since the zone would have no area to walk into.
Vec2 ReadZone(const DataNode& size) {
    const Vec2 zone = size.AsVec2();
    if (zone.x <= 0 || zone.y <= 0) size.Fail("must be positive");
    return zone;
}

/// `zone` is where a driver offers to follow the walking player, a couple of steps before the player would bump into
/// her. Drivers sent home stand closer together than that, so two may offer at once; their buttons then stand apart.
Recipe DriverRecipe(const Workshop& workshop, const DataNode& driver, const DataNode& texts, Vec2 zone) {
    const std::string model = workshop.models.ReadName(driver["model"]);
    // Captured by value, because the recipe is kept in a template and runs after this function and
    // its caller's loop have ended. The model's name and portrait are looked up once here and
    // reused for each driver built.
    return [workshop, driver, texts, zone, model, icon = PortraitOf(workshop.models, model)](GameObject& root) {
        const Theme& theme = workshop.theme;
        root.SetLayer(Game::Layers::Default);
        // On a child, because AddZone changes the layer and tag of the object it is given, and the
        // root has to stay on the default layer.
        AddZone(root.AddChild("Zone"), Game::Layers::WalkZone, zone, Game::Tags::DriverTrigger);
        // The buttons and the figure are built while this setup is filled in, so they already hang
        // under the root when the driver component is added.
        root.Add<Driver>(Driver::Setup{
            .earningType = ReadCurrency(driver["earningIcon"]),
            .earning = ReadAmount(driver["earning"]),
            .collectionType = ReadCurrency(driver["currency"]),
            .price = ReadAmount(driver["price"]),
            .waitHereButton = BuildObjectButton(
                root, theme, {"WaitHere", texts["waitHere"].AsText(), "house", theme.Colors().blue, kZero, kWaitShift}),
            .assignButton = BuildObjectButton(
                root, theme,
                {"Assign", texts["assign"].AsText(), "garage", theme.Colors().purple, kZero, kAssignShift}),
            .takeButton = BuildObjectButton(
                root, theme, {"TakeDriver", texts["take"].AsText(), "follow", theme.Colors().teal, kZero, kTakeShift}),
            .icon = icon,
            .animator = BuildFigure(root, workshop.models, model)});
    };
}

}  // namespace

std::vector<Template> ReadDriverTemplates(const Workshop& workshop) {
    const DataNode file = workshop.assets.Load("drivers.json");
    const Vec2 zone = ReadZone(file["zone"]);
    std::vector<Template> templates;
    for (const DataNode& driver : file["drivers"].Items()) {
        // Checked before the driver joins the list, or the name would clash with itself.
        CheckName(driver["name"], templates);
        // The zone and the button texts are shared by all drivers; the rest comes from the
        // driver's own entry.
        templates.push_back({driver["name"].AsText(), DriverRecipe(workshop, driver, file["buttons"], zone)});
    }
    return templates;
}

Game::Objects::Player& BuildPlayer(const Workshop& workshop, const DataNode& player) {
    GameObject& root = workshop.scene.Create("Player");
    root.Transform().SetPose(workshop.ReadPlace(player), AngleAxis(player["heading"].AsFloat(), kUp));
    Animator& animator = BuildFigure(root, workshop.models, workshop.models.ReadName(player["model"]));
    root.SetLayer(Game::Layers::Player);
    root.SetTag(Game::Tags::Player);
    auto& controller = root.Add<CharacterController>(CharacterController::Setup{
        .radius = Game::Bodies::kPlayerRadius,
        .height = Game::Bodies::kPlayerHeight,
        .stepHeight = Game::Bodies::kStepHeight,
    });
    // Off before the player component receives it, so building the player does not by itself set
    // the controller going.
    controller.SetEnabled(false);
    return root.Add<Game::Objects::Player>(
        Game::Objects::Player::Setup{controller, animator, ReadPositive(player["speed"])});
}

}  // namespace Town
