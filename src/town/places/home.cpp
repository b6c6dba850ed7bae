/*
 * Builds the home zone from its data: the house with its levels, the row of garages, and the
 * points for cars and drivers. BuildHome first has CheckInsideZone refuse places outside the zone,
 * then creates the site and hangs the parts from it. Positions in the data are measured from the
 * site, whereas the drivers' zone and the entrance are turned into world coordinates. The returned
 * Home gives the rest of the town references to the finished components.
 */
#include "town/places/home.h"

#include <cmath>

#include "activities/drivers/all_drivers_garage.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/layers.h"
#include "game/data/tags.h"
#include "game/objects/house.h"
#include "game/objects/position_points.h"
#include "town/models/model_objects.h"
#include "town/places/garage.h"
#include "town/screens/world_widgets.h"
#include "town/templates/markers.h"

namespace Town {
namespace {

using Game::Objects::House;

constexpr float kPreviewScale = 0.17f;
/// It bobs but never turns: a small house seen turned from above reads as one lying askew on the lawn.
constexpr MeshRenderer::Hover kPreviewHover{.spinDegreesPerSecond = 0, .bobMetres = 0.1f, .bobSeconds = 2.5f};

// The level's model is used twice, as a small preview over the pad and as the solid building on
// the plot. Both start inactive, and the House gets pointers to them, so a new level shows nothing
// until one of them is activated.
House::HouseLevel BuildHouseLevel(GameObject& plot, GameObject& previews, ModelLibrary& models, const DataNode& level) {
    const std::string model = models.ReadName(level["model"]);
    GameObject& preview = previews.AddChild(model + " Preview");
    preview.Transform().SetLocalScale(Vec3(kPreviewScale));
    preview.Add<MeshRenderer>(MeshRenderer::Setup{.mesh = models.Mesh(model), .hover = kPreviewHover});
    preview.SetActive(false);
    GameObject& building = Show(plot, models, model, Solidity::Solid);
    building.SetActive(false);
    return {ReadAmount(level["price"]), ReadCurrency(level["currency"]), &preview, &building};
}

// The plot carries the House itself, while the front carries the pad, the upgrade arrow and the
// previews, so moving the pad in the data takes the previews with it. The levels keep the order in
// which the data lists them.
House& BuildHouse(GameObject& site, const Workshop& workshop, const DataNode& house) {
    GameObject& plot = site.AddChild("House", ReadGround(house["at"]));
    GameObject& front = site.AddChild("HouseFront", ReadGround(house["pad"]));
    GameObject& previews = front.AddChild("Previews", house["previewFromPad"].AsVec3());
    std::vector<House::HouseLevel> levels;
    for (const DataNode& level : ReadSome(house["levels"])) {
        levels.push_back(BuildHouseLevel(plot, previews, workshop.models, level));
    }
    return plot.Add<House>(House::Setup{
        .destinationArrow = BuildDestinationArrow(plot, workshop.models),
        .upgradeArrow = BuildDestinationArrow(front, workshop.models),
        .carFixPoint = site.AddChild("CarFixPoint", ReadGround(house["carFixPoint"])).Transform(),
        .actionContainer = BuildPad(front, workshop.theme, {.caption = house["caption"].AsText(), .icon = "house"}),
        .levels = std::move(levels),
        .plot = &Show(plot, workshop.models, "house_plot", Solidity::Solid)});
}

/// A car is let out only in a bay or at home, so whatever the player walks to here must lie inside the zone.
void CheckInsideZone(const DataNode& home) {
    // The zone is centred on the site, so half its size is the limit each way. A zone of 40 by 30
    // accepts x from -20 to 20 and z from -15 to 15, edges included; the y of the size is the
    // depth along z.
    const Vec2 half = home["zone"].AsVec2() / 2.0f;
    const auto check = [half](const DataNode& place) {
        const Vec3 at = ReadGround(place);
        if (std::abs(at.x) > half.x || std::abs(at.z) > half.y) place.Fail("must lie inside the home zone");
    };
    const DataNode house = home["house"];
    for (const DataNode& place : {house["at"], house["pad"], house["carFixPoint"], home["entrance"]}) check(place);
    // The row of garages is added to the site without an offset, so these places can be compared
    // with the same limits as the house's.
    for (const DataNode& garage : home["garages"]["list"].Items()) check(garage["at"]);
    for (const char* points : {"carPoints", "driverPoints"}) {
        for (const DataNode& point : home[points].Items()) check(point);
    }
}

// The objects go under `group` in the data's order, and the result points to their transforms
// without owning them.
std::vector<Transform*> BuildPoints(GameObject& group, const DataNode& places) {
    std::vector<Transform*> points;
    for (const Vec3 place : ReadGroundList(places)) points.push_back(&group.AddChild("Point", place).Transform());
    return points;
}

}  // namespace

Home BuildHome(const Workshop& workshop, const DataNode& home) {
    // Comes before anything is created, so a misplaced point is reported without a half-built home
    // in the scene.
    CheckInsideZone(home);
    GameObject& site = workshop.CreateAtSite("Home", home["site"]);
    const Vec2 size = home["zone"].AsVec2();
    const Vec3 centre = site.Transform().Position();
    AddZone(site.AddChild("HomeZone"), Game::Layers::Zone, size, Game::Tags::Home);

    GameObject& row = site.AddChild("Garages");
    Game::SceneList<Game::Drivers::DriverGarage> garages = BuildGarages(row, workshop, home["garages"]);
    // Passed without a move, because the list is still needed for the result below.
    row.Add<Game::Drivers::AllDriversGarage>(garages);

    GameObject& cars = site.AddChild("HomeCarsPoints");
    GameObject& drivers = site.AddChild("HomeDriversPoints");
    // In world coordinates, given by its lowest corner and its size. A site at x 100, z 50 with a
    // zone of 40 by 30 gives {80, 35, 40, 30}.
    const Rect zone{centre.x - size.x / 2, centre.z - size.y / 2, size.x, size.y};
    return {
        .house = BuildHouse(site, workshop, home["house"]),
        .carPoints = cars.Add<Game::Objects::HomeCarsPoints>(BuildPoints(cars, home["carPoints"])),
        .driverPoints = drivers.Add<Game::Objects::HomeDriversPoints>(BuildPoints(drivers, home["driverPoints"]), zone),
        .garages = std::move(garages),
        .entrance = centre + ReadGround(home["entrance"])};
}

}  // namespace Town
