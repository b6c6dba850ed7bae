#include "town/places/garage.h"

#include "activities/drivers/driver_garage.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"
#include "game/components/disable_until_intro_completed.h"
#include "game/data/layers.h"
#include "game/data/tags.h"
#include "game/objects/find_by_name.h"
#include "hud/action_container.h"
#include "town/models/model_objects.h"
#include "town/models/slanted_corners.h"
#include "town/screens/world_widgets.h"
#include "town/templates/car_rig.h"
#include "town/templates/circuit.h"
#include "town/templates/markers.h"

namespace Town {
namespace {

using Game::Drivers::DriverGarage;

// Measured from the middle of the garage model.
constexpr Vec2 kInside{5.8f, 7};
constexpr Vec3 kGate{0, 0, -4};
constexpr Vec3 kLock{0, 2, -0.4f};
constexpr Vec3 kPlayerExit{-2, 0, -1};
constexpr Vec3 kDriverPoint{2.1f, 0, -2.6f};
// Beside the mouth on the side where the player gets out, so that the Drive pad is in view as soon as a driver is
// assigned, and clear of the planters in front of the walls.
constexpr Vec3 kPads{-5.5f, 0, -6.5f};
// Measured from the pads.
constexpr Vec3 kLapSign{0, 2.4f, 4.4f};
constexpr Vec3 kDisplayCar{-0.45f, 0.05f, 2.9f};
constexpr Vec3 kDisplayDriver{0.95f, 0.05f, 2.6f};

constexpr float kDisplayCarScale = 0.4f;
constexpr float kDisplayDriverScale = 0.6f;
constexpr Vec2 kLapLine{2 * kStreetHalfWidth, 2};

GameObject& BuildLock(GameObject& garage, const Workshop& workshop) {
    GameObject& lock = garage.AddChild("Lock", kGate);
    Show(lock, workshop.models, "garage_gate", Solidity::Solid);
    GameObject& icon = lock.AddChild("LockIcon", kLock);
    icon.Transform().SetEulerAngles({kCameraPitch, 0, 0});
    icon.Add<SpriteRenderer>(SpriteRenderer::Setup{.sprite = workshop.theme.Icon("lock"), .size = Vec2(1.6f)});
    return lock;
}

Transform& BuildDisplay(GameObject& pads, std::string name, Vec3 position, float scale) {
    Transform& display = pads.AddChild(std::move(name), position).Transform();
    display.SetLocalScale(Vec3(scale));
    display.SetLocalEulerAngles({0, 180, 0});
    return display;
}

DriverGarage& BuildGarage(GameObject& garage, const Workshop& workshop, const DataNode& garages, const DataNode& entry,
                          bool gated) {
    const Theme& theme = workshop.theme;
    Show(garage, workshop.models, workshop.models.ReadName(entry["model"]));
    Collider& inside = AddZone(garage.AddChild("Inside"), Game::Layers::Zone, kInside, Game::Tags::DriverGarage);
    inside.SetTrigger(false);

    GameObject& pads = garage.AddChild("Pads", kPads);
    GameObject& sale = pads.AddChild("Sale");
    if (gated) sale.Add<Game::Components::DisableUntilIntroCompleted>();
    auto& info = BuildPad(pads, theme, {.name = "InfoPad", .caption = "Drive", .icon = "race"});
    info.SetActive(false);

    const Vec3 carHeight = kUp * (kCarRideHeight * kDisplayCarScale);
    return garage.Add<DriverGarage>(DriverGarage::Setup{
        .buyDestinationArrow = BuildDestinationArrow(pads, workshop.models),
        // On the threshold, so that a car steered straight at it from along the row comes in through the mouth and
        // not against the walls beside it.
        .parkingDestinationArrow = BuildDestinationArrow(garage, workshop.models, kGate),
        .playerExitPoint = garage.AddChild("PlayerExitPoint", kPlayerExit).Transform(),
        .price = entry["price"].AsPositiveInt(),
        .collider = inside,
        .carPoint = garage.AddChild("CarPoint").Transform(),
        .driverPoint = garage.AddChild("DriverPoint", kDriverPoint).Transform(),
        .infoCarTransform = BuildDisplay(pads, "DisplayCar", kDisplayCar + carHeight, kDisplayCarScale),
        .infoDriverTransform = BuildDisplay(pads, "DisplayDriver", kDisplayDriver, kDisplayDriverScale),
        .buyContainer =
            BuildPad(sale, theme, {.name = "BuyPad", .caption = garages["caption"].AsText(), .icon = "garage"}),
        .infoContainer = info,
        .lapLabel = BuildWorldLabel(info.Object(), theme,
                                    {.offset = kLapSign, .size = {3.8f, 0.9f}, .plate = theme.Colors().glass}),
        .lockIcon = BuildLock(garage, workshop)});
}

/// The walls of the whole row, whose free corners are rounded together: planters that meet the next garage's stay
/// flush with them, and the mouths' posts and the row's ends let a car that meets them at an angle glance off. Each
/// wall goes to the garage that it stands in.
void BuildWalls(const Workshop& workshop, const DataNode& list, const Game::SceneList<DriverGarage>& built) {
    std::vector<Bounds> solids;
    for (const DataNode& garage : ReadSome(list)) {
        const Vec3 at = ReadGround(garage["at"]);
        for (const Bounds& solid : workshop.models.Model(workshop.models.ReadName(garage["model"])).solids) {
            solids.push_back({solid.min + at, solid.max + at});
        }
    }
    const std::vector<RoundedCorner> rounds = RoundFreeCorners(solids, kFreeCornerRound, {});
    const auto owner = [&](Vec3 centre) -> GameObject& {
        const auto nearest = std::ranges::min_element(built, {}, [&](const DriverGarage* garage) {
            return glm::distance(garage->Transform().LocalPosition() * Vec3(1, 0, 1), centre * Vec3(1, 0, 1));
        });
        return (*nearest)->Object();
    };
    for (const Bounds& solid : solids) {
        GameObject& garage = owner(solid.Center());
        GameObject& wall = garage.AddChild("Wall", solid.Center() - garage.Transform().LocalPosition());
        wall.Add<BoxCollider>(BoxCollider::Setup{.size = solid.Size()});
    }
    for (const RoundedCorner& round : rounds) {
        GameObject& garage = owner(round.walls.front().centre);
        AddRoundedCorner(garage, round, garage.Transform().LocalPosition());
    }
}

}  // namespace

Game::SceneList<DriverGarage> BuildGarages(GameObject& row, const Workshop& workshop, const DataNode& garages) {
    Game::SceneList<DriverGarage> built;
    for (const DataNode& garage : ReadSome(garages["list"])) {
        const std::string name = garage["name"].AsText();
        if (Game::Objects::FindByName(built, name)) garage["name"].Fail("must differ from every other garage's");
        built.push_back(
            &BuildGarage(row.AddChild(name, ReadGround(garage["at"])), workshop, garages, garage, !built.empty()));
    }
    BuildWalls(workshop, garages["list"], built);
    return built;
}

Game::SceneList<Quenra::WaypointCircuit> BuildLapCircuits(const Workshop& workshop, const DataNode& laps) {
    GameObject& root = workshop.scene.Create("Circuits");
    AddZone(root.AddChild("LapLine", ReadGround(laps["line"])), Game::Layers::LapLine, kLapLine,
            Game::Tags::LapTrigger);
    Game::SceneList<Quenra::WaypointCircuit> circuits;
    for (const auto& [name, corners] : laps["circuits"].Fields()) {
        circuits.push_back(&BuildCircuit(root, name, ReadCircuit(corners), laps["lane"].AsFloat()));
    }
    if (circuits.empty()) laps["circuits"].Fail("must not be empty");
    return circuits;
}

}  // namespace Town
