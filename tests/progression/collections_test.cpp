/*
 * Follows collections from the stored entries to the panel and the balance. Tests put entries into
 * the save, or add cars and drivers through the controllers, and read the result from the rows,
 * the tab badges and the pulse of the HUD button. A reward that has been tapped takes a while to
 * land, so balances are read after kGrantSeconds or after a restart. Restarts also show that what
 * was counted and collected has been stored.
 */
#include "engine/platform/preference_store.h"
#include "engine/ui/image.h"
#include "game/controllers/i_cars_controller.h"
#include "game/controllers/i_drivers_controller.h"
#include "progression/collection/collection_item.h"
#include "progression/collection/collection_tab_button.h"
#include "progression/collection/collection_view.h"
#include "progression/collection/i_collection_controller.h"
#include "progression/progression_fixture.h"

namespace {

using namespace Game::Collection;
using testing::Contains;
using testing::ElementsAre;
using testing::IsSupersetOf;
using testing::Not;

class Collections : public ProgressionFixture {
protected:
    // Takes the JSON objects without their surrounding brackets, separated by commas. An empty
    // text gives a list without entries.
    void StartWithEntries(const std::string& entries) {
        Start(OnTheOpenRoad().WithRecord(kCollectionsKey, "{\"Data\":[" + entries + "]}"));
    }

    Engine::GameObject& RowOf(const std::string& title) const { return Row<CollectionView, CollectionItem>(title); }

    /// The three tabs' badges, then the HUD button's pulse.
    std::vector<bool> Signals() const {
        std::vector<bool> signals;
        for (const auto* tab : Get<CollectionView>().Object().GetAllInChildren<CollectionTabButton>()) {
            // Relies on the badge being the last image within its tab. An image placed after it
            // would be read in its stead.
            signals.push_back(tab->Object().GetAllInChildren<Engine::Image>().back()->Enabled());
        }
        signals.push_back(Hud().CollectionButton().IsReadyToCollect());
        return signals;
    }
};

TEST_F(Collections, CountEachTemplateApartAndLightItsTab) {
    StartWithEntries("");
    EXPECT_THAT(Signals(), ElementsAre(false, false, false, false));

    Get<Game::Controllers::IDriversController>().AddDriver({.Index = 1});
    // A new driver or car has to be sent home before the test can go on, hence a tap after each
    // one.
    ASSERT_TRUE(Tap("Home"));
    EXPECT_THAT(Signals(), ElementsAre(false, true, false, true));

    for (const int index : {1, 0, 1}) {
        Get<Game::Controllers::ICarsController>().AddCar({.Index = index});
        ASSERT_TRUE(Tap("Home"));
    }
    EXPECT_THAT(Signals(), ElementsAre(true, true, false, true));

    Restart();
    // Entries stand in the order in which their template first turned up: driver 1, car 1, car 0.
    // The second car 1 raised the Value of its entry to 2 and added no new one.
    EXPECT_EQ(StoredText(kCollectionsKey),
              R"({"Data":[{"Type":3,"Index":0,"ObjectIndex":1,"Value":1,"Completed":false},)"
              R"({"Type":2,"Index":0,"ObjectIndex":1,"Value":2,"Completed":false},)"
              R"({"Type":2,"Index":0,"ObjectIndex":0,"Value":1,"Completed":false}]})");
    EXPECT_THAT(Signals(), ElementsAre(true, true, false, true));
}

TEST_F(Collections, LightTheirBadgesFromTheFirstFrameWithThePanelClosed) {
    // The entries leave out fields such as Index and Completed, and must count as uncollected all
    // the same.
    Load(OnTheOpenRoad().WithRecord(kCollectionsKey, R"({"Data":[{"Type":3,"ObjectIndex":0,"Value":1},)"
                                                     R"({"Type":4,"Value":34},{"Type":7,"Value":1000}]})"));
    StepFrames(1);
    EXPECT_THAT(Signals(), ElementsAre(false, true, true, true));

    Open("CollectionButton");
    EXPECT_THAT(Signals(), ElementsAre(false, true, true, true));
    ASSERT_TRUE(Tap("Finds"));
    EXPECT_THAT(TextsOf(RowOf("Live Wire")), Contains("Collect"));
    EXPECT_THAT(TextsOf(RowOf("Coin Jar")), Contains("Collect"));
    EXPECT_THAT(TextsOf(RowOf("Star Gazer")), Not(Contains("Collect")));
}

TEST_F(Collections, PayWhatTheirRowShowsOneMilestoneAtATime) {
    // A value of 34 has passed the goals of 5 and 30 but not that of 80, so two rewards can be
    // collected, one after the other.
    StartWithEntries(R"({"Type":4,"Value":34})");
    EXPECT_THAT(Signals(), ElementsAre(false, false, true, true));
    Open("CollectionButton");
    ASSERT_TRUE(Tap("Finds"));
    const Engine::GameObject& row = RowOf("Live Wire");

    // The count is held at the goal: the row says 5/5 and not 34/5.
    EXPECT_THAT(TextsOf(row), IsSupersetOf({"5/5", "1,000"}));
    ASSERT_TRUE(TapIn(row));
    EXPECT_FALSE(TapIn(row)) << "it still shows the reward that is on its way";
    StepSeconds(kGrantSeconds);
    EXPECT_EQ(Balance(), kStartCash + 1000);

    EXPECT_THAT(TextsOf(row), IsSupersetOf({"30/30", "4,000"}));
    ASSERT_TRUE(TapIn(row));
    EXPECT_THAT(Signals(), ElementsAre(false, false, false, false));

    // Restarts while the 4,000 are still on their way. They must arrive nonetheless, and once:
    // 1,000 + 4,000 = 5,000.
    Restart();
    EXPECT_EQ(Balance(), kStartCash + 5000);
    Open("CollectionButton");
    ASSERT_TRUE(Tap("Finds"));
    EXPECT_THAT(TextsOf(RowOf("Live Wire")), Contains("34/80"));
    EXPECT_FALSE(Offers("Collect"));
}

TEST_F(Collections, EndAfterTheirLastMilestone) {
    // Index counts the milestones already collected, so 3 leads to the fourth, which is the last
    // one here and pays a driver.
    StartWithEntries(R"({"Type":5,"Index":3,"Value":900})");
    Open("CollectionButton");
    ASSERT_TRUE(Tap("Finds"));
    const Engine::GameObject& row = RowOf("Kind Heart");
    EXPECT_THAT(TextsOf(row), Contains("Driver"));

    ASSERT_TRUE(TapIn(row));
    ASSERT_TRUE(Tap("Home"));
    StepSeconds(kGrantSeconds);
    EXPECT_EQ(Progress().Drivers().Items().size(), 1u);
    // Exactly two texts are left: with no further milestone there is neither a reward nor a
    // button, and the count stays at 200 although the value is 900.
    EXPECT_THAT(TextsOf(row), ElementsAre("Kind Heart", "200/200"));
    EXPECT_TRUE(row.FindChild("Tick")->IsActive());
}

TEST_F(Collections, GrantNothingThatIsUnreachedOrAlreadyCollected) {
    // In turn: a value one short of its goal of 5, a collection that is already completed, and a
    // damaged entry with a negative index and value.
    StartWithEntries(R"({"Type":4,"Value":4},{"Type":1,"Index":4,"Value":999,"Completed":true},)"
                     R"({"Type":6,"Index":-7,"Value":-1})");
    const std::string stored = StoredText(kCollectionsKey);
    // Calls the controller directly, so the refusal has to come from there and not from a button
    // that the row does not offer.
    for (const CollectionConfig& config : Get<CollectionView>().MiscConfigs()) {
        Get<ICollectionController>().CollectReward(config);
    }
    StepSeconds(kGrantSeconds);
    EXPECT_EQ(Balance(), kStartCash);
    EXPECT_EQ(Balance(Kind::Coin) + Balance(Kind::Gem), 0);
    EXPECT_EQ(StoredText(kCollectionsKey), stored);
}

TEST_F(Collections, CanPayIntoACollectionThatHasNoEntryYet) {
    StartWithEntries(R"({"Type":7,"Index":1,"Value":250})");
    Open("CollectionButton");
    ASSERT_TRUE(Tap("Finds"));
    // The reward counts towards Star Gazer, for which the save has no entry, so paying it has to
    // create one. Coin Jar keeps its 250 and merely moves on to its next goal.
    ASSERT_TRUE(TapIn(RowOf("Coin Jar")));
    ASSERT_TRUE(Tap("Close"));
    Open("CollectionButton");
    EXPECT_THAT(TextsOf(RowOf("Coin Jar")), Contains("250/1,000"));
    EXPECT_THAT(TextsOf(RowOf("Star Gazer")), IsSupersetOf({"5/5", "Collect"}));
}

}  // namespace
