#include <gmock/gmock.h>

#include <nlohmann/json.hpp>

#include "foundation/extensions/array_extensions.h"
#include "support/game_fixture.h"
#include "support/monkey.h"
#include "support/owned_town.h"
#include "support/soak.h"
#include "support/way_on.h"

namespace {

using namespace Engine;
using Extensions::ArrayExtensions::RandomElement;
using Json = nlohmann::json;

const Json kHostileValues = Json::parse(R"([
    null, true, false, -2, -1, 0, 1, 3, 7, 100, 0.5, -140.5, 2147483647, -2147483648, 9223372036854775807,
    -9223372036854775808, 1e30, -1e300, "", "Garage A", "Pip Hatch", "Rookie Rae 1", "<sprite name=<br", [], [null], {}
])");

/// Changes, drops or repeats one member at any depth, most often keeping its type so that the record still reads.
void Mangle(Json& node, Random& random) {
    if (node.is_structured() && !node.empty() && random.Range(0, 12) > 0) {
        const auto member = std::next(node.begin(), random.Range(0, static_cast<int>(node.size())));
        const int way = random.Range(0, 8);
        if (way == 0) return void(node.erase(member));
        if (way == 1 && node.is_array()) return node.push_back(Json(*member));
        return Mangle(*member, random);
    }
    std::vector<Json> values = kHostileValues;
    if (random.Range(0, 5) > 0) {
        std::erase_if(values,
                      [&](const Json& value) { return std::string_view(value.type_name()) != node.type_name(); });
    }
    node = RandomElement(values, random);
}

/// A record is a text in the store that holds JSON of its own.
void MangleRecord(Json& stored, Random& random) {
    Json record = stored.is_string() ? Json::parse(stored.get<std::string>(), nullptr, false) : Json();
    if (!record.is_object()) return Mangle(stored, random);
    Mangle(record, random);
    stored = record.dump();
}

/// Each test begins with the file of a rich town that has been played in, so that it has every record.
class DamagedSaves : public GameFixture {
protected:
    void SetUp() override {
        Start(FullyOwnedTown());
        Monkey(*this, 1).Play(60);
        Close();
        intact = saveFolder.Read(kSaveFile);
    }

    void ExpectPlayable(const std::string& file, int seed) {
        GameSession game;
        game.saveFolder.Write(kSaveFile, file);
        game.Load();
        // The introduction can't guide a player whose record says that they already own what it is about to show.
        auto& town = game.Get<Game::Controllers::IGameController>();
        const bool isCoherent = town.IntroMissionsCompleted() || town.DriverGarages().Items().empty();
        Monkey monkey(game, seed);
        monkey.Play(15);
        EXPECT_TRUE(!isCoherent || HasWayOn(game)) << "seed " << seed << Autoplayer(game).Whereabouts();
        EXPECT_THAT(monkey.Faults(), testing::IsEmpty()) << "seed " << seed;
    }

    std::string intact;
};

TEST_F(DamagedSaves, ATruncatedFileLosesNothing) {
    for (const int seed : SoakSeeds(3)) {
        const std::string balances = Json::parse(saveFolder.Read(kSaveFile))[kBalancesKey];
        const std::size_t cars = Json::parse(Json::parse(intact)[kGameKey].get<std::string>())["Cars"].size();
        saveFolder.Write(kSaveFile, intact.substr(0, Random(seed).Range(0, static_cast<int>(intact.rfind('}')))));
        Load();
        EXPECT_EQ(Balance(), Json::parse(balances)["Money"]) << "seed " << seed;
        EXPECT_EQ(Progress().Cars().Items().size(), cars) << "seed " << seed;
        Close();
    }
}

TEST_F(DamagedSaves, APlayerInDebtWhoseTownIsUnreadableCanStartAgain) {
    Json store = Json::parse(intact);
    store[kGameKey] = "{";
    store[kBalancesKey] = R"({"Money": 5, "Coins": -1000})";
    ExpectPlayable(store.dump(), 1);
}

TEST_F(DamagedSaves, AFileWithStrayBytesIsPlayable) {
    for (const int seed : SoakSeeds(2)) {
        Random random(seed);
        std::string file = intact;
        for (int bytes = random.Range(1, 6); bytes > 0; --bytes) {
            file[random.Range(0, static_cast<int>(file.size()))] ^= static_cast<char>(1 << random.Range(0, 8));
        }
        ExpectPlayable(file, seed);
    }
}

TEST_F(DamagedSaves, MangledRecordsArePlayable) {
    for (const int seed : SoakSeeds(6)) {
        Random random(seed);
        Json store = Json::parse(intact);
        for (Json& stored : store) MangleRecord(stored, random);
        // The town's record has by far the most members.
        for (int more = random.Range(0, 8); more > 0; --more) MangleRecord(store[kGameKey], random);
        ExpectPlayable(store.dump(), seed);
    }
}

}  // namespace
