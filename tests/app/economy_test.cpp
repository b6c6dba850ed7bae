/*
 * Checks the balance of prices and rewards, once by playing a whole career against the clock and
 * otherwise by comparing figures read from a loaded save. The comparisons turn each price and
 * reward into cash first, so that amounts in different currencies can be set against each other.
 */
#include <gmock/gmock.h>

#include <algorithm>

#include "activities/drivers/driver.h"
#include "game/objects/car.h"
#include "game/vehicles/quenra_vehicle_controller.h"
#include "progression/collection/collection_item.h"
#include "progression/collection/collection_view.h"
#include "progression/shop/shop_config.h"
#include "support/game_fixture.h"
#include "support/thrifty_player.h"

using Game::CollectionType;
using Game::Drivers::Driver;
using Game::Objects::Car;

namespace {

using Career = GameFixture;

TEST_F(Career, EverythingIsEarnedInAFewHoursWithNoLongWait) {
    // With room for the few minutes that any change to the handling or the town moves a purchase by.
    constexpr double kSoonestEnd = 140, kLatestEnd = 240, kLongestEarlyWait = 10, kLongestWait = 16;
    Start();
    ASSERT_TRUE(newcomer.PlayIntroduction()) << Whereabouts();
    // Waits are counted from the end of the introduction, so its length isn't charged to the first
    // purchase.
    double last = Now() / 60;
    ThriftyPlayer thrifty(player);
    EXPECT_TRUE(thrifty.EarnEverything(kLatestEnd)) << Whereabouts();

    for (const auto& [name, minute] : thrifty.Purchases()) {
        fmt::print("{:5.1f} min  {}\n", minute, name);
        // The exchange yields the previous purchase's minute and stores this one: purchases at 12
        // and 19 make a wait of 7. After the loop, `last` holds the time of the final purchase.
        EXPECT_LT(minute - std::exchange(last, minute), minute < 60 ? kLongestEarlyWait : kLongestWait) << name;
    }
    EXPECT_GT(last, kSoonestEnd);
}

class Prices : public GameFixture {
protected:
    void SetUp() override { Start(SavedGame::AfterIntro()); }

    const Game::SceneList<Car>& Cars() const { return Get<Game::SceneList<Car>>(); }
    const Game::SceneList<Driver>& Drivers() const { return Get<Game::SceneList<Driver>>(); }

    /// In cash, at the shop's rates; a car or a driver at its price. What is only counted is worth nothing.
    double WorthOf(CollectionType type, std::int64_t value) const {
        // For a car or a driver the value is an index into the scene's list, not an amount.
        if (type == CollectionType::Car) return PriceOf(*Cars().at(value));
        if (type == CollectionType::Driver) return PriceOf(*Drivers().at(value));
        if (type == CollectionType::Cash) return value;
        return IsCurrency(type) ? value * Get<Shop::ShopConfig>().RateFor(type, CollectionType::Cash).Rate : 0;
    }

    // Calls WorthOf, which calls back here for cars and drivers; this ends because a model's own
    // price is in a currency.
    template <class T>
    double PriceOf(const T& model) const {
        return WorthOf(model.CollectionType(), model.Price());
    }
};

TEST_F(Prices, EachDearerCarIsFasterAndEachDearerDriverEarnsMore) {
    for (const Car* car : Cars()) {
        for (const Car* other : Cars()) {
            // Skips equal prices, and with them the car itself, so each unequal pair is checked
            // once, dearer car first.
            if (PriceOf(*car) <= PriceOf(*other)) continue;
            EXPECT_GT(car->Controller().Handling().MaxSpeed, other->Controller().Handling().MaxSpeed) << car->Name();
        }
    }
    for (const Driver* driver : Drivers()) {
        for (const Driver* other : Drivers()) {
            if (PriceOf(*driver) <= PriceOf(*other)) continue;
            EXPECT_GT(driver->Earning(), other->Earning()) << driver->Name();
        }
    }
}

TEST_F(Prices, NoCollectionPaysBackWhatBuyingAndSellingForItCosts) {
    const auto rows =
        Get<Game::Collection::CollectionView>().Object().GetAllInChildren<Game::Collection::CollectionItem>();
    // Without rows the loop would pass having checked nothing.
    ASSERT_FALSE(rows.empty());
    for (const auto* row : rows) {
        const auto& config = row->Config();
        if (config.Type != CollectionType::Car && config.Type != CollectionType::Driver) continue;
        // Driver rows reach this too, so their CarIndex must also be valid.
        const Car& car = *Cars().at(config.CarIndex);
        // A car bought for 1000 and sold for 600 costs 400; a driver costs the full price.
        const double costOfOne = config.Type == CollectionType::Car ? PriceOf(car) - car.SellAmount()
                                                                    : PriceOf(*Drivers().at(config.DriverIndex));
        int counted = 0;
        for (const auto& step : config.CollectionMilestones) {
            // Goals are running totals: 1, 3 and 10 need 1, 2 and 7 more.
            const int needed = step.Goal - std::exchange(counted, step.Goal);
            EXPECT_LT(WorthOf(step.RewardData.Type, step.RewardData.Value), needed * costOfOne)
                << config.Title << ", " << step.Goal;
        }
    }
}

}  // namespace
