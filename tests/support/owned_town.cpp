/*
 * Builds a save from the game's own data files, so that new cars, garages or house levels are
 * picked up without a change here. One index runs through the car list: first the garages, then
 * the parking places, and last the player's car.
 */
#include "support/owned_town.h"

#include "engine/core/assets.h"
#include "town/reading.h"
#include "town/scenery/layout.h"

using namespace Engine;

namespace {

constexpr std::int64_t kMoney = 1'000'000, kDiamonds = 2'000, kCoins = 20'000;

std::string CopyName(const DataNode& original) {
    return original["name"].AsText() + " 1";
}

}  // namespace

SavedGame FullyOwnedTown() {
    const Assets assets(Assets::DefaultFolder());
    const DataNode home = assets.Load("town/places.json")["home"];
    const Vec3 site = Town::Layout(assets).Site(home["site"].AsText());
    // Places in the file are relative to the home site.
    const auto atHome = [site](const DataNode& at) { return site + Town::ReadGround(at); };
    const std::vector<DataNode> cars = assets.Load("cars.json")["cars"].Items();
    const std::vector<DataNode> drivers = assets.Load("drivers.json")["drivers"].Items();
    const std::vector<DataNode> garages = home["garages"]["list"].Items(), places = home["carPoints"].Items();

    SavedGame save = SavedGame::AfterIntro();
    int index = 0;
    for (const DataNode& garage : garages) {
        // The checked access throws if there are fewer cars or drivers than garages.
        save.WithCar(index, CopyName(cars.at(index)), atHome(garage["at"]))
            .WithDriver(index, CopyName(drivers.at(index)), atHome(garage["at"]))
            .WithStaffedGarage(garage["name"].AsText(), true);
        ++index;
    }
    // With 3 garages and 6 cars, cars 3 and 4 take places 0 and 1, and car 5 is left for the
    // player.
    for (; index < std::ssize(cars) - 1; ++index) {
        const DataNode& place = places.at(index - std::ssize(garages));
        save.WithCar(index, CopyName(cars[index]), atHome(place));
    }
    save.WithCar(index, CopyName(cars.back()), {0, 0, 16}).SittingInCar();
    // Levels count from zero, so four of them make 3 the highest.
    save.record.HouseLevel = static_cast<int>(home["house"]["levels"].Items().size()) - 1;
    save.money = kMoney;
    save.diamonds = kDiamonds;
    save.coins = kCoins;
    return save;
}
