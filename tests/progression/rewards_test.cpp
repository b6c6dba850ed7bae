/*
 * Checks that rewards arrive in full and in order whatever interrupts them: a purchase, an open
 * showroom, a pause, a close or a kill. Each test starts on the open road, hands products to the
 * rewards controller, steps game time and then compares balances, collections and stored cars.
 */
#include "activities/drivers/driver.h"
#include "foundation/managers/i_balance_manager.h"
#include "game/objects/car.h"
#include "progression/progression_fixture.h"
#include "progression/rewards/i_rewards_controller.h"

namespace {

using Shop::ProductData;

class Rewards : public ProgressionFixture {
protected:
    void SetUp() override { Start(OnTheOpenRoad()); }

    void Reward(const std::vector<ProductData>& products) { Get<Game::Rewards::IRewardsController>().Reward(products); }
};

TEST_F(Rewards, ThatOverlapAddUpExactly) {
    // The sum is 100,000,341. A float moves in steps of 8 at this size, so a total kept in one
    // would lose its last digits.
    Reward({{Kind::Cash, 100'000'001}, {Kind::Cash, 333}, {Kind::Cash, 7}});
    StepSeconds(2.5f);
    ASSERT_TRUE(Get<Game::IBalanceManager>().Buy(500));
    StepSeconds(3 * kGrantSeconds);
    EXPECT_EQ(Balance(), kStartCash + 100'000'341 - 500);
}

TEST_F(Rewards, WaitTheirTurnBehindTrailsAndShowrooms) {
    Reward({{Kind::Star, 4}, {Kind::Gem, 100}, {Kind::Car, 2}});
    // Stars must count before a single frame is stepped.
    EXPECT_EQ(Counted(Kind::Star), 4);
    StepSeconds(1);
    EXPECT_GT(Balance(Kind::Gem), 0);
    EXPECT_FALSE(Offers("Home"));

    ASSERT_TRUE(StepUntil([&] { return Offers("Home"); }, kGrantSeconds));
    // The showroom is open by now, so these coins have to stay queued until Home is tapped.
    Reward({{Kind::Coin, 500}});
    StepSeconds(kGrantSeconds);
    EXPECT_EQ(Balance(Kind::Coin), 0);

    ASSERT_TRUE(Tap("Home"));
    StepSeconds(kGrantSeconds);
    EXPECT_EQ(Balance(Kind::Gem), 100);
    EXPECT_EQ(Balance(Kind::Coin), 500);
}

TEST_F(Rewards, StillQueuedAreGrantedWhenTheGameCloses) {
    Reward({{Kind::Gem, 100}, {Kind::Car, 2}, {Kind::Coin, 500}, {Kind::Driver, 1}, {Kind::Heart, 3}, {Kind::Car, 0}});
    StepSeconds(0.5f);
    Restart();

    EXPECT_EQ(Balance(Kind::Gem), 100);
    EXPECT_EQ(Balance(Kind::Coin), 500);
    EXPECT_EQ(Counted(Kind::Heart), 3);
    EXPECT_EQ(Counted(Kind::Car), 1);
    // For a car the number picks a template and is not an amount: two car products give two cars,
    // and template 2, queued first, comes first.
    ASSERT_EQ(Progress().Cars().Items().size(), 2u);
    EXPECT_EQ(Progress().Cars().Items()[0]->Name(), "Ranch Pickup");
    EXPECT_THAT(NamesOf(Progress().Drivers()), testing::ElementsAre("Cabbie Cole"));
}

TEST_F(Rewards, StillQueuedAtAPauseAreGrantedOnceEvenIfTheGameIsThenKilled) {
    const auto rewardAndPause = [this] {
        Reward({{Kind::Gem, 100}, {Kind::Car, 2}, {Kind::Coin, 500}, {Kind::Heart, 3}});
        StepSeconds(0.5f);
        App().Pause();
    };

    rewardAndPause();
    ASSERT_TRUE(StepUntil([&] { return Offers("Home"); }, kGrantSeconds));
    ASSERT_TRUE(Tap("Home"));
    StepSeconds(kGrantSeconds);
    EXPECT_EQ(Balance(Kind::Coin), 500) << "resumed";

    rewardAndPause();
    Kill();
    Start();
    // Each round counts once: 100 + 100 gems, 500 + 500 coins, 3 + 3 hearts, and the same car
    // twice makes two cars.
    EXPECT_EQ(Balance(Kind::Gem), 200);
    EXPECT_EQ(Balance(Kind::Coin), 1000);
    EXPECT_EQ(Counted(Kind::Heart), 6);
    EXPECT_TRUE(Tap("Home"));
    EXPECT_EQ(StoredRecord().Cars.size(), 2u);
}

}  // namespace
