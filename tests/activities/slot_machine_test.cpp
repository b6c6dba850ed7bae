/*
 * Spins the casino's slot machine and checks the purse against what the reels show. StepUp starts
 * a game beside the machine with a given sum. A test then notes the balances, spins, and compares
 * them with AfterSpin, which finds the outcome by matching the symbols in the windows to a row of
 * the payout table. That works only once the reels show the result, so the tests first wait for
 * rest or pause the game. The last test spins nothing and works out the table's return from its
 * weights.
 */
#include <algorithm>
#include <map>

#include "activities/activity_fixture.h"
#include "activities/casino/machine.h"
#include "activities/casino/reel.h"
#include "hud/action_container.h"
#include "progression/shop/shop_config.h"

namespace {

using namespace Engine;
using Game::CollectionType;
using Game::Casino::Machine;
using Game::Casino::Reel;
using Payout = Machine::PayoutData;

constexpr Vec3 kBeforeCasino{-32, 0, -112};
constexpr std::int64_t kSpinPrice = 600;
constexpr float kShortestFreeSpinSeconds = 5;

class SlotMachineTest : public ActivityFixture {
protected:
    using Purse = std::map<CollectionType, std::int64_t>;

    void StepUp(std::int64_t cash) {
        SavedGame save = SavedGame::AfterIntro().StandingAt(kBeforeCasino);
        save.money = cash;
        Begin(save);
        ASSERT_TRUE(player.UsePad(PadOf("Casino")));
    }

    Machine& Slots() const { return Find<Machine>("Casino"); }
    bool IsSpinning() const { return Scene().Find("StopButton")->IsActiveSelf(); }
    bool ComesToRest(float seconds = 1) {
        return StepUntil([this] { return !IsSpinning(); }, seconds);
    }

    Purse Balances() const {
        Purse purse;
        for (const auto kind : {CollectionType::Cash, CollectionType::Coin, CollectionType::Gem}) {
            purse[kind] = Balance(kind);
        }
        return purse;
    }

    /// The row of the table that stands in the windows.
    const Payout& OnTheReels() const {
        // Each reel gives its symbol's place in the machine's list, so three reels on the third
        // symbol give {2, 2, 2}, the form in which a payout row keeps its indices. The reels'
        // order matters, as the whole sequence is compared.
        std::vector<int> shown;
        for (const Reel* reel : Slots().Object().GetAllInChildren<Reel>()) {
            // A reel at rest sits at exactly 0; the first test sees it below 0 in mid-spin.
            EXPECT_EQ(reel->Transform().LocalPosition().y, 0);
            const auto& symbols = Slots().Symbols();
            const auto symbol = std::ranges::find(symbols, reel->WindowSymbol().Sprite(), &Machine::SymbolData::Sprite);
            shown.push_back(static_cast<int>(symbol - symbols.begin()));
        }
        const auto row = std::ranges::find(Slots().Payouts(), shown, &Payout::Indices);
        return Slots().Payouts().at(row - Slots().Payouts().begin());
    }

    /// `purse` after one spin with the outcome that the reels show.
    Purse AfterSpin(Purse purse) const {
        purse[CollectionType::Cash] -= kSpinPrice;
        // With 1,000 in cash, a row that pays 1,500 in cash leaves 1,000 - 600 + 1,500 = 1,900. A
        // row that pays gems leaves 400 in cash and adds to the gems instead.
        purse[OnTheReels().CollectionType] += OnTheReels().Amount;
        return purse;
    }
};

TEST_F(SlotMachineTest, ASpinLeftAloneTurnsForFiveSecondsAndPaysThoughThePlayerWalksOff) {
    StepUp(kSpinPrice);
    const Purse before = Balances();
    ASSERT_TRUE(Tap("SpinButton"));
    EXPECT_EQ(Balance(), 0);
    EXPECT_TRUE(HasSkill(SkillId::Playing));
    StepFrames(5);
    EXPECT_LT(Find<Reel>("Casino").Transform().LocalPosition().y, 0);

    // Still turning after 4.8 seconds, the reels then get the walk away and one more second to
    // stop.
    EXPECT_FALSE(ComesToRest(kShortestFreeSpinSeconds - 0.2f));
    ASSERT_TRUE(player.WalkTo(kBeforeCasino) && ComesToRest());

    EXPECT_EQ(Balances(), AfterSpin(before));
    EXPECT_FALSE(Offers("SpinButton"));
}

TEST_F(SlotMachineTest, APlayerWhoCannotPayGetsNoSpin) {
    // One short of the price, so the tap goes through but must neither spin nor charge.
    StepUp(kSpinPrice - 1);
    ASSERT_TRUE(Tap("SpinButton"));

    EXPECT_FALSE(IsSpinning() || HasSkill(SkillId::Playing));
    EXPECT_EQ(Balance(), kSpinPrice - 1);
}

TEST_F(SlotMachineTest, EveryStoppedSpinPaysWhatItsReelsShowUntilACarIsWon) {
    // Without a win this pays for 1,666 spins; the loop's full 2,000 would cost 1,200,000, so a
    // long run lives partly on its winnings.
    StepUp(1'000'000);
    frameSeconds = 1.0f / 20;
    int moneyWins = 0;
    for (int spin = 0; spin < 2000 && !Offers("Park"); ++spin) {
        const Purse before = Balances();
        // A third press, while the reels slow down, must neither charge nor stop anything.
        ASSERT_TRUE(Tap("SpinButton") && Tap("StopButton") && Tap("StopButton") && ComesToRest());
        ASSERT_EQ(Balances(), AfterSpin(before));
        moneyWins += OnTheReels().Amount > 0;
    }
    EXPECT_GT(moneyWins, 0);
    EXPECT_EQ(OnTheReels().CarIndex, 1);
    EXPECT_FALSE(Offers("Home") || Offers("Mall"));

    ASSERT_TRUE(Tap("Drive"));
    EXPECT_EQ(player.Car()->Name(), "Metro Cab");
    EXPECT_LT(player.DistanceTo(Scene().Find("Casino")->FindChild("CarPoint")->Transform().Position()), 0.1f);
    EXPECT_NEAR(player.Car()->Transform().EulerAngles().y, 90, 1);
    EXPECT_FALSE(Offers("SpinButton"));
}

TEST_F(SlotMachineTest, ASpinPaysAtOnceAndOnlyOnceWhenTheGameIsPaused) {
    StepUp(kStartCash);
    for (int spin = 0; spin < 20; ++spin) {
        const Purse before = Balances();
        ASSERT_TRUE(Tap("SpinButton"));
        App().Pause();
        // Worked out straight after the pause, so the reels must already show the outcome, not
        // just the purse hold it.
        const Purse paid = AfterSpin(before);
        ASSERT_EQ(Balances(), paid);
        // Outlasts a spin left alone by a second, so a second payment at its usual end would show
        // up.
        StepSeconds(kShortestFreeSpinSeconds + 1);
        ASSERT_EQ(Balances(), paid);
        if (OnTheReels().CarIndex >= 0) Tap("Park");
    }
}

TEST_F(SlotMachineTest, ASpinIsNotLostWhenTheGameCloses) {
    // The lambda below begins with Close(), so a game is already running at its first call.
    StepUp(kStartCash);
    // The same seed draws the same outcome, so the first start learns what the second must be paid.
    const auto spinOnce = [this](std::uint64_t seed) {
        Close();
        options.runtime.seed = seed;
        StepUp(kStartCash);
        return Tap("SpinButton");
    };
    std::uint64_t seed = 0;
    do {
        // Seeds are tried until one pays an amount, because a lost payout of 0 could not be told
        // from a paid one.
        ASSERT_TRUE(spinOnce(++seed) && Tap("StopButton") && ComesToRest());
    } while (OnTheReels().Amount == 0);
    const Purse won = Balances();

    ASSERT_TRUE(spinOnce(seed));
    // The reels are still turning here, as nobody has pressed stop. The restarted game must hold
    // both the charge and the win.
    Restart();
    EXPECT_EQ(Balances(), won);
}

TEST_F(SlotMachineTest, TheTableReturnsLessThanItTakesAndOnlyThreeOfAKindWins) {
    Begin(SavedGame::AfterIntro());
    // Values a row in cash so that all rows can be added up: a car counts at its selling price,
    // and ten coins at a rate of 50 count as 500.
    const auto inCash = [this](const Payout& row) -> double {
        if (row.CarIndex >= 0) return Get<Game::SceneList<Game::Objects::Car>>().at(row.CarIndex)->SellAmount();
        if (row.CollectionType == CollectionType::Cash) return row.Amount;
        return row.Amount * Get<Shop::ShopConfig>().RateFor(row.CollectionType, CollectionType::Cash).Rate;
    };
    double returned = 0, taken = 0;
    for (const Payout& row : Slots().Payouts()) {
        // Weights need not add up to anything, as they appear in both sums. Rows worth 4,800 and 0
        // with weights 1 and 9 return 4,800 for 6,000 taken, or 0.8.
        returned += row.Weight * inCash(row);
        taken += row.Weight * kSpinPrice;
        // Holds both ways: {2, 2, 2} must be worth something, and {2, 2, 1}, with a count of 2,
        // must be worth nothing.
        EXPECT_EQ(inCash(row) > 0, std::ranges::count(row.Indices, row.Indices[0]) == 3);
    }
    EXPECT_THAT(returned / taken, testing::AllOf(testing::Gt(0.7), testing::Lt(1)));
}

}  // namespace
