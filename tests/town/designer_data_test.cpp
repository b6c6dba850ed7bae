/*
 * Checks that the game's content can be changed through its asset files alone, and that mistakes
 * in them are reported usefully. The fixture points the game at a temporary copy of the assets,
 * edits the text of files there and then loads the game. The last test starts no game: it reads
 * the default assets and holds them to minimum amounts.
 */
#include <gmock/gmock.h>
#include <algorithm>
#include <filesystem>
#include <set>

#include "activities/missions/mission_take_npc_to_destination.h"
#include "activities/racing/race.h"
#include "engine/core/error.h"
#include "game/objects/car.h"
#include "support/game_fixture.h"

namespace {

using Engine::DataNode;
using testing::AllOf;
using testing::HasSubstr;

/// The game on a copy of its assets, which a test edits as a designer would.
class DesignerDataTest : public GameFixture {
protected:
    // Set in the constructor so that it is in place before a test loads the game; SetUp then fills
    // the folder.
    DesignerDataTest() { options.runtime.assetFolder = assets.Path(); }

    void SetUp() override { RestoreAssets(); }

    // Overwriting undoes every edit to a file that exists in the default folder. A file that a
    // test added under a new name would stay.
    void RestoreAssets() const {
        using std::filesystem::copy_options;
        std::filesystem::copy(Engine::Assets::DefaultFolder(), assets.Path(),
                              copy_options::recursive | copy_options::overwrite_existing);
    }

    // Changes only the first match, which is why the mistakes below are expected at the first
    // entry that has the text. If the text is missing, the assertion marks the test as failed but
    // leaves only this function.
    void Replace(const std::string& file, const std::string& before, const std::string& after) const {
        std::string text = assets.Read(file);
        const std::size_t at = text.find(before);
        ASSERT_NE(at, std::string::npos) << before << " is not in " << file;
        assets.Write(file, text.replace(at, before.size(), after));
    }

    // Gives the text of the error that loading throws, or "none" if it loads. Only FatalError is
    // caught; another exception goes on to the test and fails it.
    std::string Complaint() {
        try {
            Load();
        } catch (const Engine::FatalError& error) {
            return error.what();
        }
        // A game that did load is ended here, so that the next attempt starts from nothing.
        Kill();
        return "none";
    }

    TempFolder assets;
};

// The fare and the race are put at the head of their lists, because the test expects them to be
// the next ones on offer. The car goes to the end of its list and is reached by name.
TEST_F(DesignerDataTest, ACarAFareAndARaceAreAddedByEditingAssetsAlone) {
    Replace("vehicles.json", R"("tunings": {)", R"("tunings": {"roadster": {"topSpeed": 24},)");
    // Matches the end of the last car and of the list, line break and indentation included, so it
    // depends on how cars.json is laid out.
    Replace("cars.json", "}\n  ]", R"(}, {"name": "Breeze Roadster", "model": "car_rival_b", "tuning": "roadster",
                                         "price": 220000, "currency": "Cash"}])");
    Replace("taxi.json", R"("fares": [)", R"("fares": [{"name": "Night Shift", "from": "Hotel", "to": "Clinic",
                                            "passenger": "passenger_b", "reward": 9000, "currency": "Cash"},)");
    Replace("races.json", R"("tracks": {)",
            R"("tracks": {"Ring Road": [[64, 28], [64, 128], [192, 128], [192, -128], [64, -128]],)");
    // Uses the track added just above, so the race depends on both edits.
    Replace("races.json", R"("races": [)",
            R"("races": [{"name": "Midnight Run", "track": "Ring Road", "currency": "Cash", "win": 90000,
                          "lose": 2000, "opponents": [{"model": "car_rival_a", "topSpeed": 22}]},)");
    SavedGame save = SavedGame::AfterIntro();
    // Exactly the price of the new car: the purchase must succeed with nothing to spare.
    save.money = 220000;
    Start(save);

    // The stand's name is the car's name and "Stand", so finding it already shows that the mall
    // made a place for the new car.
    player.WalkTo(Scene().Find("Breeze Roadster Stand")->Transform().Position());
    StepSeconds(2.5f);
    ASSERT_TRUE(Tap("Mall"));

    EXPECT_EQ(OwnedCar().Name(), "Breeze Roadster");
    EXPECT_EQ(Progress().NextDrivingMission()->Name(), "Night Shift");
    EXPECT_EQ(Progress().NextRace()->WinAmount(), 90000);
}

// Each row is one edit and the path that the error must name. Removing the first price in
// cars.json, for example, must give a message with both "cars.json" and "cars[0].price".
TEST_F(DesignerDataTest, AMistakeIsRefusedWithItsFileAndItsField) {
    const struct {
        std::string file, before, after, field;
    } mistakes[] = {
        {"cars.json", R"("price": 20000, )", "", "cars[0].price"},
        {"cars.json", "Metro Cab", "Pip Hatch Deluxe", "cars[1].name"},
        {"cars.json", "car_hatch", "car_hutch", "cars[0].model"},
        {"drivers.json", "Cabbie Cole", "Rae", "drivers[1].name"},
        {"taxi.json", R"("from": "Library")", R"("from": "Moon")", "fares[0].from"},
        {"introduction.json", R"("briefing")", R"("breifing")", ".breifing"},
        {"races.json", R"("currency": "Cash")", R"("currency": "Heart")", "races[0].currency"},
        {"slot_machine.json", R"("car": 1})", R"("car": 60})", "].car"},
        {"town/places.json", R"("site": "school")", R"("site": "skool")", "school.site"},
        {"town/places.json", "[23, -21.5]", "[23, -30]", "home.carPoints[0]"},
        {"progression/pickups.json", "North-West Corner", "South-West Corner", "treasures[1].name"},
    };
    for (const auto& mistake : mistakes) {
        // Each mistake has to stand alone; otherwise the one before it could be what loading
        // complains about.
        RestoreAssets();
        Replace(mistake.file, mistake.before, mistake.after);
        EXPECT_THAT(Complaint(), AllOf(HasSubstr(mistake.file), HasSubstr(mistake.field)));
    }
}

/// How many different texts a field holds across a list.
std::size_t Kinds(const DataNode& list, std::string_view field) {
    // Repeated texts count once: Cash, Cash and Gem make two kinds.
    std::set<std::string> kinds;
    for (const DataNode& item : list.Items()) kinds.insert(item[field].AsText());
    return kinds.size();
}

// The numbers are lower limits, so adding content keeps the test passing and only removing too
// much breaks it.
TEST(DesignerData, TheTownHasAtLeastWhatAPlayerIsPromised) {
    const Engine::Assets assets(Engine::Assets::DefaultFolder());
    const DataNode cars = assets.Load("cars.json")["cars"], drivers = assets.Load("drivers.json")["drivers"];
    const DataNode home = assets.Load("town/places.json")["home"], races = assets.Load("races.json")["races"];
    const DataNode milestones = assets.Load("progression/milestones.json");
    const DataNode collections = assets.Load("progression/collections.json");
    const DataNode shop = assets.Load("progression/shop.json");
    const struct {
        const char* what;
        std::size_t count, atLeast;
    } counts[] = {
        {"cars", cars.Items().size(), 6},
        {"currencies of the cars", Kinds(cars, "currency"), 3},
        {"drivers", drivers.Items().size(), 4},
        {"currencies of the drivers", Kinds(drivers, "currency"), 3},
        {"house levels", home["house"]["levels"].Items().size(), 4},
        {"garages", home["garages"]["list"].Items().size(), 4},
        {"circuits for hired cars", assets.Load("town/places.json")["laps"]["circuits"].Fields().size(), 3},
        {"races", races.Items().size(), 5},
        {"tracks raced on", Kinds(races, "track"), 3},
        {"running milestones", milestones["running"]["milestones"].Items().size(), 10},
        {"driving milestones", milestones["driving"]["milestones"].Items().size(), 10},
        {"car collections", collections["cars"].Items().size(), 1},
        {"driver collections", collections["drivers"].Items().size(), 1},
        {"collections of finds", collections["finds"].Items().size(), 1},
        {"bundles", shop["bundles"].Items().size(), 1},
        {"exchanges", shop["exchanges"].Items().size(), 1},
        {"coin offers", shop["coins"].Items().size(), 1},
        {"gem offers", shop["gems"].Items().size(), 1},
        {"hint zones", assets.Load("town/places.json")["hints"].Items().size(), 1},
    };
    // An expectation and not an assertion, so one run lists everything that falls short.
    for (const auto& count : counts) EXPECT_GE(count.count, count.atLeast) << count.what;

    std::set<std::string> bundled;
    for (const DataNode& bundle : shop["bundles"].Items()) {
        for (const DataNode& product : bundle["products"].Items()) bundled.insert(product["type"].AsText());
    }
    // Compares for equality: a product type that no bundle holds fails, and so does a type that is
    // not listed here. The order and number of the products don't matter.
    EXPECT_EQ(bundled, (std::set<std::string>{"Car", "Cash", "Coin", "Driver", "Gem"}));

    // Each race's fastest rival is at least as quick as the one before, so that the races grow harder.
    float fastestBefore = 0;
    // Top speeds of 20, 22 and 22 pass, while 22 followed by 20 fails. A race without opponents
    // counts as 0.
    for (const DataNode& race : races.Items()) {
        float fastest = 0;
        for (const DataNode& rival : race["opponents"].Items())
            fastest = std::max(fastest, rival["topSpeed"].AsFloat());
        EXPECT_GE(fastest, fastestBefore) << race["name"].AsText();
        // Moves on even after a failure, so each race is measured against its direct predecessor
        // and not the fastest so far.
        fastestBefore = fastest;
    }
}

}  // namespace
