/*
 * Checks the balance manager through its interface: purchases, additions, gradual counts and what
 * reaches the store as JSON. The fixture binds, initialises and then fetches the manager, whose
 * money starts at 32500. Counts run on stepped time, and pausing or disposal settles them early.
 * The last test drives the counting helper on its own.
 */
#include "foundation/managers/balance_manager.h"

#include <gmock/gmock.h>

#include <limits>

#include "foundation/extensions/count_animation.h"
#include "foundation/services_fixture.h"

namespace Common::Managers {
namespace {

using enum CollectionType;
using testing::HasSubstr;

constexpr const char* kKey = "askjdbaidbasidknsamdkals";
constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();

class BalanceManagerTest : public ServicesFixture {
protected:
    BalanceManagerTest() {
        container.BindSingle<BalanceManager, Interfaces::IBalanceManager>();
        container.Initialize();
        container.Fill(balances);
    }

    std::int64_t Money() const { return balances->Money().Value(); }

    void TouchWith(int fingers) {
        for (int i = 0; i < fingers; ++i) runtime.Input().Push({PointerEvent::Kind::Down, i, {10, 10}});
        // Steps frames with fingers down and again after release, so that one touch is seen and
        // finished before the next begins.
        StepFrames(2);
        runtime.Input().ReleaseAll();
        StepFrames(2);
    }

    Interfaces::IBalanceManager* balances = nullptr;
};

TEST_F(BalanceManagerTest, NothingIsStoredUntilABalanceChanges) {
    EXPECT_TRUE(balances->Buy(0));
    EXPECT_FALSE(store.HasKey(kKey));
    balances->AddBalanceByCollection(5, Gem);
    EXPECT_EQ(store.GetString(kKey), R"({"Money":32500,"Diamonds":5,"Coins":0})");
}

TEST_F(BalanceManagerTest, BuyingNeverOverdrawsButAddingMay) {
    balances->Money().Set(100);
    EXPECT_FALSE(balances->Buy(101));
    EXPECT_FALSE(balances->Buy(1, Coin));
    // Star has no balance to buy from: even a price of 0 fails, though it succeeds for money.
    EXPECT_FALSE(balances->Buy(0, Star));
    EXPECT_TRUE(balances->Buy(100));
    EXPECT_EQ(Money(), 0);
    balances->AddBalanceByCollection(-30, Cash);
    EXPECT_EQ(Money(), -30);
}

TEST_F(BalanceManagerTest, SumsSaturate) {
    balances->AddBalanceByCollection(kLargest, Cash);
    EXPECT_EQ(Money(), kLargest);
    // A negative price adds, and this one cannot be negated in 64 bits; the sum must stop at the
    // largest value.
    EXPECT_TRUE(balances->Buy(kSmallest));
    balances->AddBalanceByAnimation(kLargest, Cash, 1);
    StepSeconds(2);
    EXPECT_EQ(Money(), kLargest);
    // The first sum is -1, the second reaches the bottom and the third has to stay there.
    for (int i = 0; i < 3; ++i) balances->AddBalanceByCollection(kSmallest, Cash);
    EXPECT_EQ(Money(), kSmallest);
}

TEST_F(BalanceManagerTest, SavingManuallyWaitsForSave) {
    balances->SetSaveManually(true);
    balances->Buy(500);
    balances->SetSaveManually(false);
    EXPECT_FALSE(store.HasKey(kKey));
    balances->Save();
    EXPECT_EQ(store.GetString(kKey), R"({"Money":32000,"Diamonds":0,"Coins":0})");
}

TEST_F(BalanceManagerTest, OverlappingCountsAddUpAndAPurchaseMeanwhileStaysPaid) {
    balances->Money().Set(100);
    balances->AddBalanceByAnimation(100, Cash, 3);
    StepSeconds(1);
    EXPECT_NEAR(Money(), 133, 1);
    balances->AddBalanceByAnimation(100, Cash, 3);
    StepSeconds(3.1f);
    EXPECT_EQ(Money(), 300);

    balances->AddBalanceByAnimation(100, Cash, 3);
    StepSeconds(1);
    // The count must add its remaining share rather than write a total: 300 + 100 - 250 = 150.
    EXPECT_TRUE(balances->Buy(250));
    StepSeconds(2.1f);
    EXPECT_EQ(store.GetString(kKey), R"({"Money":150,"Diamonds":0,"Coins":0})");
}

TEST_F(BalanceManagerTest, ACountBeyondSinglePrecisionOnlyRisesAndEndsExactly) {
    std::vector<std::int64_t> shown;
    balances->Money().Set(5'000'000'001);
    balances->Money().Subscribe(lifetime, [&](std::int64_t value) { shown.push_back(value); });
    // The end, 5,000,000,001 + 123,456,789,123, needs more digits than a float holds, so rounding
    // would show in the result.
    balances->AddBalanceByAnimation(123'456'789'123, Cash, 3);
    StepSeconds(3.1f);
    EXPECT_TRUE(std::ranges::is_sorted(shown));
    EXPECT_EQ(Money(), 128'456'789'124);
}

TEST_F(BalanceManagerTest, PausingAndClosingSettleRunningCountsOnce) {
    balances->AddBalanceByAnimation(1000, Coin, 3);
    StepSeconds(1);
    platform.Pause();
    // Pausing pays out the whole 1000 after a third of the time. The quotes are escaped because
    // the JSON is stored as a string inside the JSON of the preferences file.
    EXPECT_THAT(saveFolder.Read("prefs.json"), HasSubstr(R"(\"Coins\":1000})"));

    balances->AddBalanceByAnimation(70, Gem, 3);
    StepSeconds(2.5f);
    container.Dispose();
    EXPECT_EQ(store.GetString(kKey), R"({"Money":32500,"Diamonds":70,"Coins":1000})");
}

TEST_F(BalanceManagerTest, FourFingersEmptyTheStoreOnceAndLeaveTheBalances) {
    store.Set("other", 1);
    balances->Buy(500);
    TouchWith(3);
    EXPECT_TRUE(store.HasKey("other"));
    TouchWith(4);
    EXPECT_FALSE(store.HasKey("other"));
    EXPECT_FALSE(store.HasKey(kKey));

    balances->Buy(500);
    // This second touch leaves the key, so emptying works once. Both purchases come off the
    // balance kept in memory: 32500 - 1000.
    TouchWith(4);
    EXPECT_EQ(store.GetString(kKey), R"({"Money":31500,"Diamonds":0,"Coins":0})");
}

using CountAnimationTest = EngineFixture;

TEST_F(CountAnimationTest, StepsFromStartToEndUnlessItIsDisposed) {
    using Utils::Helpers::CountAnimation;
    std::vector<float> steps;
    const auto note = [&](float value) { steps.push_back(value); };
    CountAnimation(scene, lifetime, 8.0f, 4.0f, note, 2 * kFrameSeconds);
    const Subscription dropped = CountAnimation(scene, lifetime, 100.0f, 200.0f, note, 1);
    // Without a duration only the end value is reported.
    CountAnimation(scene, lifetime, 0.0f, -1.0f, note, 0);
    StepFrames(1);
    // This count has reported 100 and adds nothing further; the first one goes on through 6 to 4.
    dropped.Dispose();
    StepSeconds(2);
    EXPECT_THAT(steps, testing::ElementsAre(8, 100, -1, 6, 4));
}

}  // namespace
}  // namespace Common::Managers
