#include "hud/missions_view.h"

#include "activities/missions/bonus_mission.h"
#include "activities/missions/mission_take_npc_to_destination.h"
#include "activities/racing/race.h"
#include "engine/ui/button.h"
#include "foundation/extensions/number_extensions.h"
#include "game/controllers/i_game_controller.h"
#include "hud/hud_fixture.h"

namespace {

using namespace Engine;
using namespace Game;
using Extensions::NumberExtensions::FormatWithCommas;

class MissionsViewTest : public HudFixture {
protected:
    Controllers::IGameController& Controller() { return Get<Controllers::IGameController>(); }

    void Open() {
        ASSERT_TRUE(Tap("MissionsButton"));
        StepSeconds(0.5f);
    }

    /// `row` is "race", "taxi" or "bonus".
    std::optional<Vec2> PlayButtonOf(std::string_view row) {
        for (const ReachableButton& found : Get<CanvasSystem>().ReachableButtons()) {
            if (found.name == "Play" && found.button->Object().Parent()->Name() == row) return found.position;
        }
        return std::nullopt;
    }
};

TEST_F(MissionsViewTest, RowsThatNeedACarSaySoOnlyUntilThereIsOne) {
    SavedGame save = OnTheLawn().WithCar(0, "Pip Hatch", kLawn + kRight * 8.0f);
    save.record.CurrentCar = -1;
    Start(save);
    Open();
    EXPECT_TRUE(Shows("Buy a new car"));
    EXPECT_FALSE(PlayButtonOf("race"));
    EXPECT_FALSE(PlayButtonOf("taxi"));
    EXPECT_TRUE(PlayButtonOf("bonus"));

    ASSERT_TRUE(Tap("Close"));
    Get<Controllers::IPlayerStateController>().EnterCar(Controller().Cars().Items().front(), true);
    Open();
    EXPECT_FALSE(Shows("Buy a new car"));
    EXPECT_FALSE(Shows("Come back later"));
    EXPECT_TRUE(PlayButtonOf("race"));
    EXPECT_TRUE(PlayButtonOf("taxi"));
    EXPECT_TRUE(Shows(FormatWithCommas(Controller().NextRace()->WinAmount())));
    EXPECT_TRUE(Shows(FormatWithCommas(Controller().NextDrivingMission()->RewardAmount())));
}

TEST_F(MissionsViewTest, ARowThatIsPlayedThroughSaysComeBackLater) {
    Start(DrivingOnTheLawn());
    while (Controller().NextRace()) Controller().RaceCompleted();
    Open();
    EXPECT_TRUE(Shows("Come back later"));
    EXPECT_FALSE(PlayButtonOf("race"));
    EXPECT_TRUE(PlayButtonOf("taxi"));
}

TEST_F(MissionsViewTest, PlayClosesThePanelAndStartsThatRowsActivity) {
    for (const std::string_view row : {"race", "taxi", "bonus"}) {
        SCOPED_TRACE(row);
        Start(DrivingOnTheLawn());
        Open();
        ASSERT_TRUE(Tap("Close"));
        Open();
        const int& clicks = CountSound("button");

        TapAt(PlayButtonOf(row).value());
        StepSeconds(0.5f);

        EXPECT_EQ(clicks, 1);
        EXPECT_FALSE(Get<UI::MissionsView>().IsVisible());
        EXPECT_FALSE(Controller().CanStartActivity());
        EXPECT_EQ(Controller().IsRacing().Value(), row == "race");
        EXPECT_EQ(FindButton("ExitButton").has_value(), row != "taxi");
        Kill();
    }
}

}  // namespace
