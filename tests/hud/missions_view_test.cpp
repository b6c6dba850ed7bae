/*
 * Checks which rows of the missions panel can be played and what the others say instead, depending
 * on the car and on the player's progress. The tests set up a save or change the state, open the
 * panel through its button and read its rows. The last one follows Play into the activity it
 * starts.
 */
#include "hud/missions_view.h"

#include "activities/missions/mission_take_npc_to_destination.h"
#include "activities/racing/race.h"
#include "foundation/extensions/number_extensions.h"
#include "hud/hud_fixture.h"

namespace {

using namespace Engine;
using namespace Game;
using Extensions::NumberExtensions::FormatWithCommas;

class MissionsViewTest : public HudFixture {
protected:
    // Waits until the panel has opened, so that its rows can be read and tapped right away.
    void Open() {
        ASSERT_TRUE(Tap("MissionsButton"));
        StepSeconds(0.5f);
    }

    bool OffersToPlay(std::string_view row) const { return Offers(pastimes.PlayButtonOf(row)); }
};

TEST_F(MissionsViewTest, RowsThatNeedACarSaySoOnlyUntilThereIsOne) {
    SavedGame save = OnTheLawn().WithCar(0, "Pip Hatch", kLawn + kRight * 8.0f);
    // The player owns a car but isn't in one, and that must be enough for the rows to ask for one.
    save.record.CurrentCar = -1;
    Start(save);
    Open();
    EXPECT_TRUE(Shows("Buy a new car"));
    EXPECT_FALSE(OffersToPlay("race"));
    EXPECT_FALSE(OffersToPlay("taxi"));
    EXPECT_TRUE(OffersToPlay("bonus"));

    ASSERT_TRUE(Tap("Close"));
    State().EnterCar(Progress().Cars().Items().front(), true);
    Open();
    EXPECT_FALSE(Shows("Buy a new car"));
    EXPECT_FALSE(Shows("Come back later"));
    EXPECT_TRUE(OffersToPlay("race"));
    EXPECT_TRUE(OffersToPlay("taxi"));
    EXPECT_TRUE(Shows(FormatWithCommas(Progress().NextRace()->WinAmount())));
    EXPECT_TRUE(Shows(FormatWithCommas(Progress().NextDrivingMission()->RewardAmount())));
}

TEST_F(MissionsViewTest, ARowThatIsPlayedThroughSaysComeBackLater) {
    Start(SavedGame::DrivingAt(kLawn));
    while (Progress().NextRace()) Progress().RaceCompleted();
    Open();
    EXPECT_TRUE(Shows("Come back later"));
    EXPECT_FALSE(OffersToPlay("race"));
    EXPECT_TRUE(OffersToPlay("taxi"));
}

TEST_F(MissionsViewTest, PlayClosesThePanelAndStartsThatRowsActivity) {
    for (const std::string_view row : {"race", "taxi", "bonus"}) {
        SCOPED_TRACE(row);
        Start(SavedGame::DrivingAt(kLawn));
        Open();
        // Opened twice on purpose: if each opening hooked up Play once more, a single tap would
        // click twice.
        ASSERT_TRUE(Tap("Close"));
        Open();
        // Counted from here, so that the taps that opened and closed the panel are left out.
        const int& clicks = CountSound("button");

        ASSERT_TRUE(Tap(pastimes.PlayButtonOf(row)));
        StepSeconds(0.5f);

        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(Get<UI::MissionsView>().IsVisible());
        EXPECT_FALSE(Progress().CanStartActivity());
        EXPECT_EQ(Progress().IsRacing().Value(), row == "race");
        EXPECT_EQ(Offers("ExitButton"), row != "taxi");
        // The started activity would block the next row's, so each row gets a game of its own.
        Kill();
    }
}

}  // namespace
