/*
 * Plays hirings at the drivers' desks: a save sets the purse, the player uses a desk's pad, and a
 * tap answers what comes up. The first test reads the balances only after the last desk, so each
 * currency has to add up over all the hirings. The second walks up to a driver still on display
 * and expects no way to take them along.
 */
#include "activities/drivers/school.h"

#include "activities/activity_fixture.h"
#include "activities/drivers/driver.h"
#include "activities/drivers/driver_hire.h"
#include "game/objects/player.h"

namespace {

using Game::CollectionType;
using Game::Drivers::DriverHire;
using testing::ElementsAre;

constexpr Engine::Vec3 kForecourt{-160, 0, 15};

class HiringDeskTest : public ActivityFixture {
protected:
    bool UseDesk(const std::string& driver) { return errands.UsePadOf(driver + " Desk"); }
};

TEST_F(HiringDeskTest, EachDeskChargesItsOwnCurrencyAndHiresTheDriverOnDisplay) {
    constexpr std::int64_t kGems = 5000;
    SavedGame save = SavedGame::AfterIntro().StandingAt(kForecourt);
    save.coins = 100;
    save.diamonds = kGems;
    Begin(save);
    // The scene's last driver supplies the price and earnings, so the checks below follow the
    // game's own figures.
    const Game::Drivers::Driver& ace = *Get<Game::SceneList<Game::Drivers::Driver>>().back();
    std::vector<std::string> desks;
    auto& school = Get<Game::Drivers::School>();
    school.OnHired().Subscribe(school, [&desks](DriverHire* desk) { desks.push_back(desk->Name()); });

    ASSERT_TRUE(UseDesk("Rookie Rae") && Tap("Home"));
    ASSERT_TRUE(UseDesk("Cabbie Cole") && Tap("Home"));
    ASSERT_TRUE(UseDesk("Ace Avery") && Tap("Take"));
    EXPECT_TRUE(Shows(fmt::format("{}/LAP", ace.Earning())));
    // This desk has to refuse: the names, drivers and balances below are checked after it.
    EXPECT_FALSE(UseDesk("Trucker Tess"));

    EXPECT_THAT(desks, ElementsAre("Rookie Rae Desk", "Cabbie Cole Desk", "Ace Avery Desk"));
    EXPECT_EQ(Progress().Drivers().Items().size(), 3);
    EXPECT_EQ(Player().PickedDriver().Value()->Name(), "Ace Avery");
    EXPECT_EQ(Balance(), kStartCash - 25000);
    EXPECT_EQ(Balance(CollectionType::Coin), 0);
    EXPECT_EQ(Balance(CollectionType::Gem), kGems - ace.Price());
}

TEST_F(HiringDeskTest, TheDriverOnDisplayCannotBeTakenAlong) {
    Begin(SavedGame::AfterIntro().StandingAt(kForecourt));
    ASSERT_TRUE(player.WalkTo(Find<Game::Drivers::Driver>("Rookie Rae Desk").Transform().Position()));

    EXPECT_FALSE(Tap("TakeDriver"));
}

}  // namespace
