/*
 * Drives the shop's panels by touch and checks that what a row shows is what a tap on it charges
 * and pays. A test starts from chosen balances, opens a panel from the HUD, slides or taps its
 * offers, and compares cash, gems and coins in that order, often after a restart so that the saved
 * values are tested too. The last test uses no taps: it works out from the configured prices
 * whether any round of trades could gain.
 */
#include "activities/drivers/driver.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "foundation/extensions/number_extensions.h"
#include "game/objects/car.h"
#include "progression/progression_fixture.h"
#include "progression/shop/coin_buy_item.h"
#include "progression/shop/shop_view.h"

namespace {

using namespace Engine;
using Extensions::NumberExtensions::FormatWithCommas;
using testing::ElementsAre;
using testing::IsSupersetOf;

class ShopScreen : public ProgressionFixture {
protected:
    void StartWithBalances(std::int64_t money, std::int64_t diamonds, std::int64_t coins) {
        SavedGame save = OnTheOpenRoad();
        save.money = money;
        save.diamonds = diamonds;
        save.coins = coins;
        Start(save);
    }

    GameObject& Offer(std::string_view name) const { return *Get<Shop::ShopView>().Object().FindChild(name); }
    std::vector<std::int64_t> Balances() const { return {Balance(), Balance(Kind::Gem), Balance(Kind::Coin)}; }

    // Drags the handle between the midpoints of the slider's left and right edges. The drag begins
    // at 5% of the width, so the slider must still be near its low end for the finger to land on
    // the handle; 1 as the fraction asks for the whole balance.
    void SlideTo(const GameObject& exchange, float fraction) {
        const auto corners = exchange.GetInChildren<Slider>()->RectTransform().WorldCorners();
        const Vec2 left = (corners[0] + corners[1]) / 2.0f, right = (corners[2] + corners[3]) / 2.0f;
        Drag(Lerp(left, right, 0.05f), Lerp(left, right, fraction));
    }
};

TEST_F(ShopScreen, CoinOffersChargeWhatTheyShowOrDoNothing) {
    StartWithBalances(29'999, 100, 0);
    Open("AddCoin");
    EXPECT_THAT(TextsOf(Offer("Coin 1000")), ElementsAre("1,000", "27,000"));
    for (const char* offer : {"Coin 1000", "Coin 100", "Coin 2200", "Coin 2200"}) ASSERT_TRUE(TapIn(Offer(offer)));
    Restart();
    // The first tap costs 27,000 of 29,999 cash and leaves 2,999. Coin 100 is refused, the first
    // Coin 2200 takes the 100 gems and the second finds none, so the coins are 1,000 + 2,200. A
    // refused offer can still be tapped, which is why each tap is asserted to land.
    EXPECT_THAT(Balances(), ElementsAre(2'999, 0, 3'200));
}

TEST_F(ShopScreen, EachPackagePaysOnlyForItsOwnPurchase) {
    StartWithBalances(0, 0, 0);
    Open("AddGem");
    EXPECT_THAT(TextsOf(Offer("Gem 300")), ElementsAre("300", "$4.99"));
    for (const char* offer : {"Gem 300", "Gem 50", "Gem 50"}) ASSERT_TRUE(TapIn(Offer(offer)));
    Restart();
    // 300 + 50 + 50: buying the same package twice pays twice, and no purchase pays for an earlier
    // one again.
    EXPECT_THAT(Balances(), ElementsAre(0, 400, 0));
}

TEST_F(ShopScreen, ABundleGrantsItsCashItsCarAndItsDriverInTurn) {
    StartWithBalances(0, 0, 0);
    Open("ShopButton");
    EXPECT_THAT(TextsOf(Offer("Starter Kit")), IsSupersetOf({"$2.99", "25,000", "Metro Cab", "Rookie Rae"}));
    ASSERT_TRUE(TapIn(Offer("Starter Kit")));
    StepSeconds(kGrantSeconds);
    EXPECT_FALSE(Offers("Buy")) << "the shop makes way for the showroom";
    // The car and the driver each need to be seen off before the shop returns, hence two taps.
    ASSERT_TRUE(Tap("Mall"));
    ASSERT_TRUE(Tap("Home"));
    EXPECT_TRUE(Offers("Buy"));

    Restart();
    EXPECT_THAT(Balances(), ElementsAre(25'000, 0, 0));
    EXPECT_THAT(NamesOf(Progress().Cars()), testing::ElementsAre("Metro Cab"));
    EXPECT_THAT(NamesOf(Progress().Drivers()), testing::ElementsAre("Rookie Rae"));
}

TEST_F(ShopScreen, AnExchangeMovesWhatItsLabelsShow) {
    StartWithBalances(0, 10, 0);
    Open("AddCash");
    const GameObject& exchange = Offer("Gem to Cash");
    // 42% of 10 gems is 4.2, which becomes 4 whole gems; at 400 each they pay 1,600.
    SlideTo(exchange, 0.42f);
    EXPECT_THAT(TextsOf(exchange), IsSupersetOf({"1 = 400", "10", "4", "1,600"}));
    ASSERT_TRUE(TapIn(exchange));
    EXPECT_THAT(Balances(), ElementsAre(1'600, 6, 0));

    // This moves 4 of the remaining 6 gems, so the amount offered has to shrink from 4 to the 2
    // that are left.
    ASSERT_TRUE(TapIn(exchange));
    EXPECT_THAT(TextsOf(exchange), IsSupersetOf({"2", "2", "800"})) << "it offers no more than is left";
    // There are no coins to exchange, so this tap must change nothing.
    ASSERT_TRUE(TapIn(Offer("Coin to Cash")));
    Restart();
    EXPECT_THAT(Balances(), ElementsAre(3'200, 2, 0));
}

TEST_F(ShopScreen, AnExchangeShowsAFractionRoundedDownAsItPays) {
    Load(SavedGame{.record = SavedGame::AfterIntro().record, .money = 0, .coins = 3});
    // At half a unit of cash per coin, 3 coins are worth 1.5. Both the label and the payment must
    // say 1, and all 3 coins are still spent.
    for (auto& rate : Get<Shop::ShopConfig>().Rates) rate.Rate = 0.5;
    StepSeconds(1);
    Open("AddCash");
    SlideTo(Offer("Coin to Cash"), 1);
    EXPECT_THAT(TextsOf(Offer("Coin to Cash")), IsSupersetOf({"3", "3", "1"}));
    ASSERT_TRUE(TapIn(Offer("Coin to Cash")));
    EXPECT_THAT(Balances(), ElementsAre(1, 0, 0));
}

TEST_F(ShopScreen, ExchangesTheWholeOfABalanceThatAFloatOrADoubleCannotHold) {
    // Whole numbers past 2^24 do not all fit a float, nor past 2^53 a double, whose nearest may lie above or below.
    constexpr std::int64_t kTwoTo58 = std::int64_t{1} << 58;
    // The first amount fits a double but not a float. Near 2^58 doubles lie 64 apart, so + 20
    // would round down to 2^58 and + 40 up to 2^58 + 64, which is more than the player has. Twenty
    // times the largest still fits 64 bits.
    for (const std::int64_t coins : {std::int64_t{123'456'789'013}, kTwoTo58 + 20, kTwoTo58 + 40}) {
        SCOPED_TRACE(coins);
        StartWithBalances(0, 0, coins);
        Open("AddCash");
        SlideTo(Offer("Coin to Cash"), 1);
        // The balance, the amount given and the amount received.
        EXPECT_THAT(TextsOf(Offer("Coin to Cash")),
                    IsSupersetOf({FormatWithCommas(coins), FormatWithCommas(coins), FormatWithCommas(20 * coins)}));
        ASSERT_TRUE(TapIn(Offer("Coin to Cash")));
        EXPECT_THAT(Balances(), ElementsAre(20 * coins, 0, 0));
        Close();
    }
}

TEST_F(ShopScreen, AnExchangeOfTheLargestBalanceSaturates) {
    constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
    StartWithBalances(0, 0, kLargest);
    Open("AddCash");
    // At 20 cash per coin the product overflows 64 bits. The cash must stop at the largest value
    // instead of wrapping round, while all the coins are spent.
    SlideTo(Offer("Coin to Cash"), 1);
    ASSERT_TRUE(TapIn(Offer("Coin to Cash")));
    EXPECT_THAT(Balances(), ElementsAre(kLargest, 0, 0));
}

TEST_F(ShopScreen, NoRoundOfBuyingExchangingAndSellingMakesAProfit) {
    StartWithBalances(0, 0, 0);
    // Every trade is reduced to units received per unit paid. 1,000 coins for 27,000 cash is 1/27;
    // selling those coins at 20 cash each returns about 0.74 of the outlay.
    std::vector<Shop::ShopConfig::CurrencyRate> trades = Get<Shop::ShopConfig>().Rates;
    for (const auto* item : Get<Shop::ShopView>().Object().GetAllInChildren<Shop::CoinBuyItem>()) {
        const Shop::ProductConfig& offer = item->Config();
        trades.push_back({offer.CollectionType, Kind::Coin, 1.0 * offer.Value / offer.CollectionPrice});
    }
    for (const Game::Objects::Car* car : Get<Game::SceneList<Game::Objects::Car>>()) {
        // Buying a car and selling it again counts as one trade, from the currency of its price
        // into cash.
        trades.push_back({car->CollectionType(), Kind::Cash, 1.0 * car->SellAmount() / car->Price()});
    }

    // With three currencies, a profitable round has at most three steps.
    for (const Kind start : {Kind::Cash, Kind::Gem, Kind::Coin}) {
        // The most of each currency that one unit of the start can become. A currency not reached
        // yet reads as 0 and so adds nothing.
        std::map<Kind, double> best{{start, 1}};
        for (int step = 0; step < 3; ++step) {
            for (const auto& trade : trades)
                best[trade.To] = std::max(best[trade.To], best[trade.Currency] * trade.Rate);
        }
        // The start begins at 1 and max cannot lower it, so any other value means that some round
        // came back with more.
        EXPECT_EQ(best[start], 1) << NameOf(start);
    }
}

}  // namespace
