/*
 * Runs one bare mission, without a destination to reach, to pin down what the base run does when
 * told to complete or cancel. Payment and the score report come at once, while the OnComplete
 * subscribers hear of a success later.
 */
#include "activities/activity_fixture.h"
#include "activities/missions/plain_missions.h"

namespace {

using namespace Game::Missions;
using Game::CollectionType;
using testing::ElementsAre;

class MissionRunTest : public ActivityFixture {
protected:
    void SetUp() override { Begin(SavedGame::AfterIntro()); }

    Mission& PlayErrand(const Mission::Setup& setup) {
        Mission& errand = Scene().Create("Errand").Add<MissionGoToDestination>(setup);
        // Launched by hand because the object joins a scene that is already running.
        Scene().Launch(App().Services());
        // Subscribed before Play, so no outcome can slip by.
        errand.OnComplete().Subscribe(errand, [this](bool success) { reports.push_back(success ? "yes" : "no"); });
        errand.Play();
        return errand;
    }
};

TEST_F(MissionRunTest, ASuccessPaysAtOnceAndIsAnnouncedThreeFramesLater) {
    PlayErrand({.rewardAmount = 25, .rewardType = CollectionType::Gem}).Completed();
    EXPECT_EQ(Balance(CollectionType::Gem), 25);

    StepFrames(2);
    EXPECT_THAT(reports, ElementsAre("Errand started", "Errand completed 25"));
    StepFrames(1);
    EXPECT_EQ(reports.back(), "yes");
}

TEST_F(MissionRunTest, AnUnpaidSuccessScoresOneAndWaitsOutItsDelay) {
    PlayErrand({.completeDelay = 2}).Completed();

    // The delay is exactly used up here and the announcement is still to come; the next tenth of a
    // second brings it.
    StepSeconds(2);
    EXPECT_THAT(reports, ElementsAre("Errand started", "Errand completed 1"));
    StepSeconds(0.1f);
    EXPECT_EQ(reports.back(), "yes");
    EXPECT_EQ(Balance(), kStartCash);
}

TEST_F(MissionRunTest, ARunEndsOnceHoweverOftenItIsToldTo) {
    Mission& errand = PlayErrand({.rewardAmount = 100});
    errand.Cancel();
    errand.Cancel();
    errand.Completed();

    // Play opens a second run. Of seven calls to finish, one counts per run: the first Cancel,
    // then the first Completed, which pays 100 once.
    errand.Play();
    errand.Completed();
    errand.Completed();
    errand.Cancel();
    StepSeconds(1);

    EXPECT_THAT(reports, ElementsAre("Errand started", "no", "Errand failed 0", "Errand started",
                                     "Errand completed 100", "yes"));
    EXPECT_EQ(Balance(), kStartCash + 100);
}

}  // namespace
