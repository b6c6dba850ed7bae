/*
 * Deals with rewards that an earlier run had granted but not yet paid out, and that wait in the
 * save under several keys. Tests write such records beside known balances, start the game on them
 * and end it in various ways. They then load once more, so that the figures compared are the
 * stored ones and a loss or a double payment would show. Damaged records must be logged and left
 * out without holding up the sound ones or later purchases.
 */
#include <fmt/core.h>

#include <string>
#include <vector>

#include "foundation/services/on_its_way.h"
#include "progression/progression_fixture.h"
#include "progression/shop/shop_view.h"

namespace {

using namespace Services::OnItsWayKeys;

/// What the last run left on its way, and the balances beside it.
class OnItsWay : public ProgressionFixture {
protected:
    static constexpr std::int64_t kCash = 10'000;

    static SavedGame Holding(std::string_view key, std::string json) {
        SavedGame save = OnTheOpenRoad();
        save.money = kCash;
        return save.WithRecord(std::string(key), std::move(json));
    }

    // Cash, gems, coins: the expectations below rely on this order.
    std::vector<std::int64_t> Balances() const { return {Balance(), Balance(Kind::Gem), Balance(Kind::Coin)}; }

    /// The $7.99 bundle: 100,000 cash, 150 diamonds and 2,500 coins, once every trail has landed.
    void BuyThePiggyBank() {
        Open("ShopButton");
        ASSERT_TRUE(TapIn(*Get<Shop::ShopView>().Object().FindChild("Piggy Bank")));
        // Allows one grant time for each of the bundle's three kinds.
        StepSeconds(3 * kGrantSeconds);
    }

    bool Logged(std::string_view text) const {
        return std::ranges::any_of(Lines(),
                                   [&](const std::string& line) { return line.find(text) != std::string::npos; });
    }
};

TEST_F(OnItsWay, IsKeptByARunThatEndsInItsFirstFrame) {
    const struct {
        const char* end;
        std::function<void(OnItsWay&)> endInTheFirstFrame;
    } kEnds[]{
        {"closed", [](OnItsWay& game) { game.Close(); }},
        {"paused and killed",
         [](OnItsWay& game) {
             game.App().Pause();
             game.Kill();
         }},
    };
    for (const auto& [end, endInTheFirstFrame] : kEnds) {
        SCOPED_TRACE(end);
        // 500 cash, 40 coins and an order for the Metro Cab. Beside the 10,000 already held, that
        // must come to 10,500 cash and 40 coins.
        WriteSave(Holding(kRewardQueue, R"([{"Type":0,"Value":500},{"Type":7,"Value":40}])")
                      .WithRecord(std::string(kShowRoomOrders), R"([{"Type":2,"Index":1}])"));
        // No frame is stepped between loading and the ending, so the rewards have had no time to
        // be paid in the usual way.
        Load();
        endInTheFirstFrame(*this);

        // What the showroom still offers is delivered by its first choice when this run closes.
        Load();
        StepFrames(2);
        Close();
        // A third run reads what the second one stored. The keys must be gone by then, or the same
        // rewards would be paid again at the next start.
        Load();
        EXPECT_THAT(Balances(), testing::ElementsAre(kCash + 500, 0, 40));
        EXPECT_THAT(NamesOf(Progress().Cars()), testing::ElementsAre("Metro Cab"));
        EXPECT_FALSE(Get<Game::IPrefsService>().HasKey(kRewardQueue));
        EXPECT_FALSE(Get<Game::IPrefsService>().HasKey(kShowRoomOrders));
        Kill();
    }
}

TEST_F(OnItsWay, AnEntryThatCantBeHandedOutIsLoggedAndLeftOutAndTheRestIsPaid) {
    // Beside the damaged entry of a list, a sound one: 40 coins, or an order for the Metro Cab.
    const auto soundEntry = [](std::string_view key) -> std::string {
        if (key == kRewardQueue) return R"({"Type":7,"Value":40})";
        if (key == kBalanceCountsOwed) return R"({"Type":7,"Amount":40})";
        return R"({"Type":2,"Index":1})";
    };
    // The index 4294967297 is 2^32 + 1. Cut to 32 bits it would become 1, the index of the Metro
    // Cab, so it has to be refused before it is narrowed.
    const struct {
        const char* what;
        std::string_view key;
        const char* damaged;
        /// In the line that leaves it out.
        const char* logged;
    } kDamaged[]{
        {"an unknown car", kRewardQueue, R"({"Type":2,"Value":999})", "no template 999"},
        {"no car", kRewardQueue, R"({"Type":2,"Value":-1})", "names no template"},
        {"no driver", kRewardQueue, R"({"Type":3,"Value":-1})", "names no template"},
        {"a car beyond every index", kRewardQueue, R"({"Type":2,"Value":4294967297})", "names no template"},
        {"a debt", kRewardQueue, R"({"Type":0,"Value":-1000000})", "is negative"},
        {"an amount that is a text", kRewardQueue, R"({"Type":0,"Value":"lots"})", "must be a whole number"},
        {"a kind that is not one", kRewardQueue, R"({"Type":99,"Value":5})", "is of no known kind"},
        {"a count owing a debt", kBalanceCountsOwed, R"({"Type":0,"Amount":-5000})", "is negative"},
        {"a count owed to no balance", kBalanceCountsOwed, R"({"Type":2,"Amount":70})", "is owed to no balance"},
        {"an order for an unknown car", kShowRoomOrders, R"({"Type":2,"Index":999})", "no template 999"},
        {"an order beyond every index", kShowRoomOrders, R"({"Type":2,"Index":4294967297})", "is too large"},
        {"an order of coins", kShowRoomOrders, R"({"Type":7,"Index":3})", "is neither a car nor a driver"},
        {"a win that is a debt", kSlotMachineWinnings, R"({"Type":0,"Amount":-500,"CarIndex":-1})", "is negative"},
        {"a win of an unknown car", kSlotMachineWinnings, R"({"Type":0,"Amount":0,"CarIndex":999})", "no template 999"},
        {"a win that is texts", kSlotMachineWinnings, R"(["a","b"])", "left out"},
    };
    for (const auto& [what, key, damaged, logged] : kDamaged) {
        SCOPED_TRACE(what);
        // Winnings are stored as a single record and not as a list, so there is no room for a
        // sound entry beside the damaged one, and neither coins nor a car are expected.
        const bool isOne = key == kSlotMachineWinnings;
        const std::int64_t coins = key == kRewardQueue || key == kBalanceCountsOwed ? 40 : 0;
        const std::vector<std::string> cars =
            key == kShowRoomOrders ? std::vector<std::string>{"Metro Cab"} : std::vector<std::string>{};
        Start(Holding(key, isOne ? damaged : fmt::format("[{},{}]", damaged, soundEntry(key))));
        EXPECT_TRUE(Logged(logged));
        // A negative amount must be left out and not be taken from the cash.
        EXPECT_GE(Balance(), kCash);
        if (!cars.empty()) {
            // The sound order brings its car to the showroom, where a choice has to be made before
            // the shop can be opened.
            ASSERT_TRUE(Tap("Home"));
        }

        // Nothing waits for what was left out.
        BuyThePiggyBank();
        // With 40 coins from the sound entry this makes 110,000 cash, 150 gems and 2,540 coins.
        // The same must hold after the next load.
        EXPECT_THAT(Balances(), testing::ElementsAre(kCash + 100'000, 150, 2'500 + coins));
        Close();
        Load();
        EXPECT_THAT(Balances(), testing::ElementsAre(kCash + 100'000, 150, 2'500 + coins));
        EXPECT_EQ(NamesOf(Progress().Cars()), cars);
        Kill();
    }
}

TEST_F(OnItsWay, ALongListIsHandedOutWhole) {
    constexpr int kEntries = 100'000;
    std::string queue = "[";
    for (int entry = 0; entry < kEntries; ++entry) {
        // Kinds alternate and amounts repeat after five, so the pattern starts again every ten
        // entries: cash of 1, 3, 5, 2, 4 and coins of 2, 4, 1, 3, 5. Both sum to 15, and 10,000
        // such rounds give 150,000 of each.
        queue += fmt::format(R"({}{{"Type":{},"Value":{}}})", entry ? "," : "", entry % 2 ? 7 : 0, entry % 5 + 1);
    }
    Load(Holding(kRewardQueue, queue + "]"));
    // Two frames are far too few to show this many rewards one by one, so whatever is still
    // waiting must be paid by the time the run has closed.
    StepFrames(2);
    Close();
    Load();
    // Of 1, 2, 3, 4 and 5 in turn, the even entries are cash and the odd ones coins.
    EXPECT_THAT(Balances(), testing::ElementsAre(kCash + kEntries / 10 * (1 + 3 + 5 + 2 + 4), 0,
                                                 kEntries / 10 * (2 + 4 + 1 + 3 + 5)));
    EXPECT_FALSE(Get<Game::IPrefsService>().HasKey(kRewardQueue));
}

}  // namespace
