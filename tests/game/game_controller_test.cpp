/*
 * Checks what the installer puts into the container and how play moves on from one mission, fare
 * or lap to the next. The controller cannot be resolved by its class, so the tests reach it
 * through interfaces and the progress object. They end missions by calling Cancel or Completed on
 * them, then compare the live state with the stored record, where an index counts what is
 * finished.
 */
#include "game/controllers/game_controller.h"

#include "activities/missions/mission_take_npc_to_destination.h"
#include "engine/core/error.h"
#include "engine/render/light.h"
#include "engine/scene/camera.h"
#include "foundation/managers/i_balance_manager.h"
#include "foundation/managers/i_settings_manager.h"
#include "game/controllers/i_laps_controller.h"
#include "support/game_fixture.h"

namespace {

using namespace Engine;
using namespace Spots;
using Game::Missions::Mission;

class GameControllerTest : public GameFixture {
protected:
    // The index is the same number that a save holds as its mission, from 0 to 5; at() throws
    // beyond that.
    Mission& Introductory(int index) const { return *Get<Game::SceneList<Mission>>().at(index); }
    void StartAtMission(int index) { Load(SavedGame::DrivingAt(kMallRoad).AtMission(index)); }
};

TEST_F(GameControllerTest, TheInstallerBindsCamerasByIdControllersByInterfaceAndTemplatesInSaveOrder) {
    Load();
    Container& services = App().Services();

    // Both cameras are bound under an id, so asking without one must fail rather than return
    // either of them.
    EXPECT_THROW(services.Resolve<Camera>(), FatalError);
    EXPECT_TRUE(services.Resolve<Camera>("MainCamera").Settings().isMain);
    EXPECT_TRUE(services.Resolve<Camera>("UICamera").Settings().isOverlay);
    EXPECT_THROW(services.Resolve<Game::Controllers::GameController>(), FatalError);

    // Saves hold positions in these lists, so a new template may only be added at the end.
    using testing::ElementsAre;
    // Compares names only; ElementsAre then fixes both the order and the length of the list.
    const auto named = [](const char* name) { return testing::Property(&Component::Name, name); };
    EXPECT_THAT(Get<Game::SceneList<Game::Objects::Car>>(),
                ElementsAre(named("Pip Hatch"), named("Metro Cab"), named("Ranch Pickup"), named("Dune Buggy"),
                            named("Vista Coupe"), named("Comet GT")));
    EXPECT_THAT(Get<Game::SceneList<Game::Drivers::Driver>>(),
                ElementsAre(named("Rookie Rae"), named("Cabbie Cole"), named("Trucker Tess"), named("Ace Avery")));
    EXPECT_EQ(Get<Game::SceneList<Mission>>().size(), 6u);
}

TEST_F(GameControllerTest, TheSunFollowsTheShadowsSwitchFromTheFirstFrame) {
    Start();
    Get<Game::ISettingsManager>().Shadows().Set(false);
    Close();
    Load();
    // Read straight after loading, with no step between, so the light must take the stored setting
    // while the scene is set up and not at the next change. The second half covers a change during
    // play.
    EXPECT_EQ(Get<Light>().Shadows(), LightShadows::None);

    Get<Game::ISettingsManager>().Shadows().Set(true);
    EXPECT_EQ(Get<Light>().Shadows(), LightShadows::Soft);
}

TEST_F(GameControllerTest, TheNextIntroductoryMissionWaitsItsDelayExceptAfterARestart) {
    StartAtMission(1);
    EXPECT_TRUE(Introductory(1).IsUnderWay());
    StepFrames(5);
    // The delay belongs to the mission that is about to start. At 2.9 seconds mission 2 is active
    // but not under way; 0.2 seconds later, at 3.1, it is.
    Introductory(2).SetDelay(3);
    // Set before the mission ends and never saved by hand, so finding 777 after the kill shows
    // that the game stored it by itself.
    Get<Game::IBalanceManager>().Money().Set(777);

    // However it ends, it counts.
    Introductory(1).Cancel();
    StepSeconds(2.9f);
    EXPECT_FALSE(Introductory(1).Object().IsActive());
    EXPECT_TRUE(Introductory(2).Object().IsActive());
    EXPECT_FALSE(Introductory(2).IsUnderWay() || Progress().IsPlayingMission().Value());
    StepSeconds(0.2f);
    EXPECT_TRUE(Introductory(2).IsUnderWay() && Progress().IsPlayingMission().Value());

    Kill();
    Load();
    // After a restart the mission is under way at once, without serving its delay again.
    EXPECT_TRUE(Introductory(2).IsUnderWay());
    EXPECT_EQ(Balance(), 777);
}

TEST_F(GameControllerTest, TheLastIntroductoryMissionOpensTheTownBeforeItIsAnnounced) {
    StartAtMission(5);
    StepFrames(5);
    std::vector<bool> heard;
    // Notes the flag at the moment of the announcement, so a true proves that the town was opened
    // first. The single element also proves that nothing was announced twice.
    Progress().OnMissionComplete().Subscribe(lifetime, [&] { heard.push_back(Progress().IntroMissionsCompleted()); });
    EXPECT_TRUE(Get<Game::IBalanceManager>().SaveManually());

    Introductory(5).Completed();
    StepSeconds(3);

    EXPECT_THAT(heard, testing::ElementsAre(true));
    EXPECT_FALSE(Get<Game::IBalanceManager>().SaveManually());
    EXPECT_FALSE(Progress().IsPlayingMission().Value());
    // One past the last index, 5, which is how the record says that the introduction is over.
    EXPECT_EQ(StoredRecord().MissionIndex, 6);
}

TEST_F(GameControllerTest, OnlyAFareThatSucceedsMovesTheListOnUntilItRunsOut) {
    SavedGame save = SavedGame::DrivingAt(kMallRoad);
    const int fares = std::ssize(Assets(Assets::DefaultFolder()).Load("taxi.json")["fares"].Items());
    // Begins at the last fare in the data, so a single success uses up the list however many fares
    // the file has.
    save.record.TakeNpcMissionIndex = fares - 1;
    Start(save);
    auto& fare = *Progress().NextDrivingMission();

    Progress().PlayTakeNpcMission(fare);
    EXPECT_TRUE(Progress().IsPlayingMission().Value());
    // A cancelled fare is switched off but stays next in line, so it can be played again below.
    fare.Cancel();
    EXPECT_EQ(Progress().NextDrivingMission(), &fare);
    EXPECT_FALSE(fare.Object().IsActive() || Progress().IsPlayingMission().Value());

    Progress().PlayTakeNpcMission(fare);
    fare.Completed();
    StepSeconds(1);
    EXPECT_EQ(Progress().NextDrivingMission(), nullptr);
    EXPECT_EQ(StoredRecord().TakeNpcMissionIndex, fares);
    // Played twice but listed once, for the success alone.
    EXPECT_THAT(StoredRecord().TakeNpcToDestinationMissions, testing::ElementsAre(fare.Name()));
}

TEST_F(GameControllerTest, ALapIsAnnouncedAndThenPaidButNotTheLineCrossedOnTheWayOut) {
    Start(Staffed(true));
    std::vector<std::int64_t> balances;
    Get<Game::Controllers::ILapsController>().OnCarEarned().Subscribe(
        lifetime, [&](const Game::Controllers::LapEarning& lap) {
            EXPECT_EQ(lap.car, &OwnedCar());
            EXPECT_EQ(lap.amount, HiredDriver().Earning());
            // Reads the balance inside the announcement. The first lap still sees the starting
            // cash and the second sees one earning, which shows that each payment comes after its
            // own announcement.
            balances.push_back(Balance());
        });

    ASSERT_TRUE(StepUntil([&] { return balances.size() == 2; }, 120));

    EXPECT_THAT(balances, testing::ElementsAre(kStartCash, kStartCash + HiredDriver().Earning()));
    EXPECT_EQ(Balance(), kStartCash + 2 * HiredDriver().Earning());
    // Three crossings for two payments: the first, on the way out, earns nothing.
    EXPECT_EQ(std::ranges::count(Lines(), "Car trigger enter - LapTrigger"), 3);
}

}  // namespace
