/*
 * Assembles the whole town in one pass and returns the parts that the game works with. The layer
 * table and the shared car components come first, then hidden originals of the cars and drivers,
 * then the places, the player and the HUD. The screens, cameras and missions come last, since they
 * take what the earlier steps returned. Much of the order is therefore fixed by what each step
 * needs.
 */
#include "town/town_scene.h"

#include "activities/drivers/driver.h"
#include "engine/physics/physics_world.h"
#include "engine/render/light.h"
#include "engine/scene/resources.h"
#include "engine/ui/canvas.h"
#include "game/objects/car.h"
#include "game/objects/player.h"
#include "hud/arrow_view.h"
#include "hud/game_ui.h"
#include "hud/info_view.h"
#include "town/layer_table.h"
#include "town/missions/bonus_missions.h"
#include "town/missions/introduction.h"
#include "town/places/casino.h"
#include "town/places/garage.h"
#include "town/places/pickups.h"
#include "town/places/races.h"
#include "town/places/station.h"
#include "town/scenery/scenery.h"
#include "town/screens/joystick_screen.h"
#include "town/templates/bursts.h"
#include "town/templates/ground_marks.h"
#include "town/templates/people.h"

namespace Town {
namespace {

/// One instance of each template under an inactive parent, for the game to read and to copy.
template <class T>
Game::SceneList<T> BuildOriginals(GameObject& shelf, const std::vector<Template>& templates) {
    // Keeps the order of the templates, and so that of the JSON files, which saves rely on.
    // Sorting or skipping here would make a saved car or driver point to another one.
    Game::SceneList<T> originals;
    for (const Template& each : templates) originals.push_back(shelf.Scene().Build(each, &shelf).template Get<T>());
    return originals;
}

std::vector<Template> CarTemplates(const Workshop& workshop, const std::vector<CarDesign>& designs) {
    std::vector<Template> templates;
    for (const CarDesign& design : designs) templates.push_back(CarTemplate(workshop, design));
    return templates;
}

// The bay is a child of the site, so its position and heading in the data are relative to the
// site. The site is returned for callers that build more on it, as the station does.
GameObject& BuildSiteWithBay(const Workshop& workshop, std::string name, const DataNode& place) {
    GameObject& site = workshop.CreateAtSite(std::move(name), place["site"]);
    BuildBay(site, workshop, place["bay"]);
    return site;
}

// Searches upwards from the view, so the views need not hand out their canvases themselves.
Canvas* ScreenOf(const Component& view) {
    return view.Object().GetInParents<Canvas>();
}

}  // namespace

TownScene BuildTown(const Workshop& workshop) {
    Scene& scene = workshop.scene;
    const DataNode places = workshop.assets.Load("town/places.json");
    ApplyLayerTable(scene.Services().Resolve<PhysicsWorld>());
    // Must come before the first car is built, because a car gives itself these components when it
    // is created.
    scene.Services().Resolve<Resources>().Add("CarComponents", CarComponentsTemplate(workshop));

    const std::vector<CarDesign> carDesigns = ReadCarDesigns(workshop);
    // Read once and used twice, for the originals and for the school, so both see the same drivers
    // in the same order.
    const std::vector<Template> driverTemplates = ReadDriverTemplates(workshop);
    GameObject& shelf = scene.Create("Templates");
    // Switched off before anything is built under it, so the originals do not take part in the
    // town.
    shelf.SetActive(false);
    const auto cars = BuildOriginals<Game::Objects::Car>(shelf, CarTemplates(workshop, carDesigns));
    const auto drivers = BuildOriginals<Game::Drivers::Driver>(shelf, driverTemplates);

    BuildScenery(scene, workshop.layout, workshop.models, workshop.assets);
    const Mall mall = BuildCarMall(workshop, places["mall"], carDesigns);
    const Home home = BuildHome(workshop, places["home"]);
    const DrivingSchool school = BuildSchool(workshop, places["school"], driverTemplates);
    auto& racingHall = BuildRacingHall(workshop, places["racingHall"]);
    auto& station = BuildStation(BuildSiteWithBay(workshop, "Park", places["station"]), workshop);
    BuildSiteWithBay(workshop, "SportsGround", places["field"]);
    BuildCasino(workshop, places["casino"], cars.size());
    BuildTownPickups(scene.Create("Streets"), workshop);
    BuildHints(scene.Create("Hints"), workshop, places["hints"]);
    const TaxiService taxis(workshop);
    taxis.BuildRankFare();

    // Built ahead of the result below, because the cameras need the player's transform, and the
    // edges of the HUD.
    Game::Objects::Player& player = BuildPlayer(workshop, places["player"]);
    const HudScreens hud = BuildHud(workshop);
    // Braced initialisers run from top to bottom, so this list is also a build order, and its
    // names must follow the order of the members in TownScene. The originals of the pick-ups join
    // those of the cars and drivers on the inactive shelf at the very end.
    return {
        .cameras = BuildCameras(workshop, places["cameras"], player.Transform(), EdgesOf(hud)),
        .light = scene.Create("Sun").Add<Light>(),
        .player = player,
        .joystick = BuildJoystick(scene, workshop.assets),
        .racingHall = racingHall,
        .carMall = mall.carMall,
        .school = school.school,
        .home = home,
        .hud = hud,
        .progression = BuildProgressionScreens(workshop, cars, drivers),
        .showRooms = BuildShowRooms(workshop, {ScreenOf(hud.gameUI), ScreenOf(hud.infoView), ScreenOf(hud.arrowView)}),
        .missions = BuildIntroduction(workshop, {mall, home, school, racingHall, station, taxis}),
        .bonusMissions = BuildBonusMissions(workshop),
        .takeNpcMissions = taxis.BuildFares(),
        .burstAnimations = BuildBursts(scene.Create("Bursts"), workshop.theme),
        .cars = cars,
        .drivers = drivers,
        .waypointCircuits = BuildLapCircuits(workshop, places["laps"]),
        .collectionObjects = BuildPickupTemplates(shelf, workshop)};
}

}  // namespace Town
