/*
 * Lets a simulated newcomer play the opening missions of a new game and checks that they still end
 * in a working garage after detours, restarts and early purchases. A typical test brings the game
 * to a chosen mission with PlayUpTo, leaves the expected path through errands, player or Tap, and
 * hands over to ExpectItCanBeFinished, which has the newcomer play the rest. Two parameterised
 * suites do the same with a restart in each mission and with seeded random detours.
 */
#include "activities/drivers/driver_garage.h"
#include "activities/missions/mission.h"
#include "engine/physics/collider.h"
#include "foundation/extensions/array_extensions.h"
#include "game/objects/car.h"
#include "game/objects/parking.h"
#include "hud/action_container.h"
#include "progression/collection/collection_mania.h"
#include "progression/collection/collection_object.h"
#include "support/game_fixture.h"

using namespace Engine;
using Game::CollectionType;
using testing::_;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// Each value is both a mission's index and the number of missions completed before it: kFirstRace
// is 2, so PlayUpTo(kFirstRace) stops once two are done. The order must therefore stay that of the
// game, and kHiring + 1, which is 6, means that all of them are done.
enum Mission { kCarAndHouse, kFirstFare, kFirstRace, kSecondFare, kStation, kHiring };

class Introduction : public GameFixture {
protected:
    /// Leaves the player where the mission before it ended.
    void PlayUpTo(int mission) {
        // The count starts at zero, so for mission 0 nothing has to be completed first. The
        // handler refers to the local `completed`, which is why the scope it is subscribed with is
        // local too and declared after it, to be destroyed before it.
        Start();
        int completed = 0;
        Scope counting;
        Progress().OnMissionComplete().Subscribe(counting, [&completed] { ++completed; });
        ASSERT_TRUE(newcomer.PlayUntil([&] { return completed == mission; }, 600)) << completed;
    }

    void PlayUntil(const Autoplayer::Until& done) { ASSERT_TRUE(newcomer.PlayUntil(done, 180)) << Whereabouts(); }

    // Works from whatever state a test has left behind. House level 0 is a house that has been
    // built, not the lack of one: the interrupted first mission waits for this very value.
    void ExpectItCanBeFinished() {
        ASSERT_TRUE(newcomer.PlayIntroduction()) << Whereabouts();
        EXPECT_TRUE(Garage().IsDriving().Value());
        EXPECT_EQ(Progress().HouseLevel().Value(), 0);
        EXPECT_EQ(Progress().Drivers().Items().size(), 1u);
    }

    bool HasDriver() const { return !Progress().Drivers().Items().empty(); }
    bool IsStationReady() const { return Find<Game::Collection::CollectionMania>("Park").IsReady(); }
};

TEST_F(Introduction, NewcomerWhoFollowsTheArrowEndsUpWithAWorkingGarageAndSoonASecondCar) {
    Start();
    ExpectItCanBeFinished();
    EXPECT_LT(Now(), 300) << "A person takes about twice as long.";
    EXPECT_EQ(Progress().CurrentRace(), 1);
    EXPECT_EQ(Balance(CollectionType::Gem), 0);

    // The only car now works for the driver, so the player must not be left on foot for long.
    EXPECT_TRUE(StepUntil([this] { return Shows("Buy yourself another car"); }, 10));
    // The test adds no money, so what the introduction leaves must be enough for this car.
    Game::Objects::Car* second = errands.BuyCar("Pip Hatch");
    ASSERT_TRUE(second) << Whereabouts();
    EXPECT_TRUE(player.GetIn(second));
    EXPECT_TRUE(pastimes.PlayFare());
}

TEST_F(Introduction, HomeIsAnnouncedWhereGettingOutLeavesTheBuildPadAFewStepsAway) {
    // A few strides of a walker: the way home must end by the pad, not across the yard from it.
    constexpr float kFewSteps = 10;
    Start();
    const Vec3 pad = PadOf("HouseFront").Transform().Position();
    PlayUntil([this] { return Shows("This is home!"); });
    // Measured at two moments, when home is announced and when the player has left the car,
    // because the car may still roll on in between.
    EXPECT_LT(player.DistanceTo(pad), kFewSteps) << "announced" << Whereabouts();
    PlayUntil([this] { return !State().IsInCar(); });
    EXPECT_LT(player.DistanceTo(pad), kFewSteps) << "got out" << Whereabouts();
}

TEST_F(Introduction, BriefingWaitsForTheResultToBeClosedAndAHintIsGivenOnce) {
    PlayUpTo(kFirstRace);
    // The result stays open for these six seconds, long enough for a briefing that doesn't wait
    // for it to show up.
    StepSeconds(6);
    EXPECT_FALSE(Shows("Fancy a race?"));
    ASSERT_TRUE(Tap("Continue"));
    EXPECT_TRUE(StepUntil([this] { return Shows("Fancy a race?"); }, 2));

    // The list is held by reference and goes on growing, so it has to be watched before the race
    // begins.
    const std::vector<std::string>& toasts = WatchToasts();
    PlayUntil([this] { return Progress().CurrentRace() == 1; });
    // The condition is never met and the result is ignored on purpose: this just plays on for 8 s,
    // in which a repeated hint would appear.
    newcomer.PlayUntil([] { return false; }, 8);
    EXPECT_THAT(toasts, Contains(HasSubstr("on the race pad")).Times(1))
        << "The car is put back in the bay after the race.";
}

TEST_F(Introduction, WhatFollowsItWaitsWhileABonusMissionSpeaksForItself) {
    PlayUpTo(kHiring + 1);
    const std::vector<std::string>& toasts = WatchToasts();
    ASSERT_TRUE(pastimes.PlayBonusMission()) << Whereabouts();
    // Exactly two toasts at this point: what follows the introduction must still be held back. The
    // three further ones are awaited below, which makes five.
    EXPECT_THAT(toasts, ElementsAre(HasSubstr("grab every coin"), HasSubstr("Well played")));

    EXPECT_TRUE(StepUntil([&] { return toasts.size() == 5; }, 20));
    EXPECT_THAT(toasts, ElementsAre(_, _, HasSubstr("Well done"), HasSubstr("Buy yourself another car"),
                                    HasSubstr("Tap Missions")));
}

TEST_F(Introduction, TheFirstDriverIsOfferedOnceTheStationsPrizesHaveLandedAndNotLongAfter) {
    PlayUpTo(kStation);
    // Negative until the station is paid; the handler then puts in the time, which also ends the
    // wait below.
    double paidAt = -1;
    Scope watching;
    Find<Game::Missions::Mission>("Collection Station").OnPaid().Subscribe(watching, [&] { paidAt = Now(); });
    PlayUntil([&] { return paidAt >= 0; });

    // The newcomer stands on the pad with nothing more to follow, so the hiring mission must not keep them waiting.
    ASSERT_TRUE(StepUntil([this] { return Shows("Let others do the driving"); }, 5)) << Now() - paidAt;
    // Looked at in the very frame in which the offer shows. A prize that is not collected yet
    // counts as landed once its collider is enabled.
    for (const auto* prize : Scene().Find("Shower")->GetAllInChildren<Game::Collection::CollectionObject>()) {
        EXPECT_TRUE(prize->IsCollected() || prize->Object().Get<Collider>()->Enabled()) << "still in the air";
    }
}

TEST_F(Introduction, SameSeedAndTouchesGiveTheSameSave) {
    // Each call has a session and a save folder of its own. The minute after the introduction lets
    // the hired driver work, so that this too must come out the same in the save.
    const auto play = [] {
        GameSession game;
        Autoplayer autoplayer(game);
        game.Start();
        EXPECT_TRUE(Newcomer(autoplayer).PlayIntroduction());
        game.StepSeconds(60);
        game.Close();
        return game.saveFolder.Read(kSaveFile);
    };
    EXPECT_EQ(play(), play());
}

// Restarts the game in the middle of the mission whose index is the parameter.
class InterruptedIntroduction : public Introduction, public testing::WithParamInterface<int> {
protected:
    /// Late in the mission, when there is most to lose.
    bool IsInTheThickOfIt() const {
        // Both fares take the default case. IsInCar is asked before Car() is dereferenced, so the
        // order of the conditions matters.
        switch (GetParam()) {
            case kCarAndHouse:
                return Progress().HouseLevel().Value() == 0;
            case kFirstRace:
                return Progress().IsRacing().Value() && Position().z > 30;
            case kStation:
                return !IsStationReady();
            case kHiring:
                return Garage().Driver() != nullptr;
            default:
                return Progress().IsPlayingMission().Value() && player.IsInCar() && !player.Car()->IsDriving();
        }
    }
};

TEST_P(InterruptedIntroduction, ReplaysTheMissionWithTheMoneyItBeganWith) {
    PlayUpTo(GetParam());
    // Taken before anything is done in the mission, so whatever it earns or spends up to the
    // restart has to be undone by it.
    const std::int64_t money = Balance();
    PlayUntil([this] { return IsInTheThickOfIt(); });
    Restart();
    EXPECT_EQ(StoredRecord().MissionIndex, GetParam());
    EXPECT_EQ(Balance(), money);
    ExpectItCanBeFinished();
}

// The end of a Range is exclusive, hence the + 1: the parameters are 0 to 5.
INSTANTIATE_TEST_SUITE_P(EachMission, InterruptedIntroduction, testing::Range<int>(kCarAndHouse, kHiring + 1));

TEST_F(Introduction, SurvivesBuyingTheHouseAndTheGarageBeforeTheCar) {
    Start();
    ASSERT_TRUE(errands.BuildHouse());
    ASSERT_TRUE(errands.UseGaragePad(Garage()));
    ExpectItCanBeFinished();
}

TEST_F(Introduction, SurvivesUsingTheStationEarly) {
    PlayUpTo(kFirstRace);
    ASSERT_TRUE(Tap("Continue"));
    ASSERT_TRUE(errands.UsePadOf("Park")) << Whereabouts();
    ExpectItCanBeFinished();
}

TEST_F(Introduction, SurvivesWanderingOffFromTheSchool) {
    PlayUpTo(kHiring);
    ASSERT_TRUE(errands.GoNear(Site("school")));
    ASSERT_TRUE(player.WalkTo(Site("home") + Vec3(0, 0, 16)));
    ExpectItCanBeFinished();
}

TEST_F(Introduction, SurvivesWalkingToTheSchool) {
    PlayUpTo(kHiring);
    ASSERT_TRUE(player.WalkTo(Site("school") + Vec3(0, 0, -16)));
    ASSERT_TRUE(errands.Hire("Rookie Rae"));
    ExpectItCanBeFinished();
}

TEST_F(Introduction, SurvivesGettingOutInFrontOfTheGarage) {
    PlayUpTo(kHiring);
    PlayUntil([this] { return Garage().IsOwned() && player.IsInCar(); });
    ASSERT_TRUE(player.DriveTo(Garage().Transform().Position() + Vec3(0, 0, -14)));
    ASSERT_TRUE(player.GetOut());
    ExpectItCanBeFinished();
}

TEST_F(Introduction, SurvivesLeavingTheRace) {
    PlayUpTo(kFirstRace);
    PlayUntil([this] { return Progress().IsRacing().Value(); });
    ASSERT_TRUE(Tap("ExitButton"));
    ExpectItCanBeFinished();
    // A race that was left doesn't count as run, though the introduction goes on; with a finished
    // race this would be 1.
    EXPECT_EQ(Progress().CurrentRace(), 0);
}

TEST_F(Introduction, SurvivesLeavingTheCarInTheGarageEarly) {
    Start();
    PlayUntil([this] { return player.IsInCar(); });
    ASSERT_TRUE(errands.UseGaragePad(Garage()));
    ASSERT_TRUE(errands.ParkIn(Garage(), *player.Car()));
    ExpectItCanBeFinished();
}

/// A player who keeps wandering off, by the seed that is the parameter.
class DistractedIntroduction : public Introduction, public testing::WithParamInterface<int> {
protected:
    /// Goes to a pad, a bay or a garage that nothing points at, or presses whatever floats over the town.
    void Stray() {
        // One draw picks the detour: below 0.3 a pad, up to 0.45 a parking bay, up to 0.55 the
        // garage, otherwise a button. Without an owned garage or a car, a draw of 0.5 falls
        // through to the buttons as well. Results are ignored, since a detour may fail.
        const float whim = _random.Range(0.0f, 1.0f);
        if (whim < 0.3f) {
            errands.UsePad(*AnyOf(AllActive<Game::UI::ActionContainer>(Scene())));
        } else if (whim < 0.45f) {
            if (player.GetIn())
                player.DriveTo(AnyOf(AllActive<Game::Objects::Parking>(Scene()))->Transform().Position());
        } else if (whim < 0.55f && Garage().IsOwned() && player.Car()) {
            errands.ParkIn(Garage(), *player.Car());
        } else {
            Tap(AnyOf(std::vector{"ExitCar", "ExitCar", "EnterCar", "WaitHere", "TakeDriver", "Assign", "ExitButton"}));
        }
    }

    template <class T>
    T AnyOf(const std::vector<T>& choices) {
        return Extensions::ArrayExtensions::RandomElement(choices, _random);
    }

    // Seeded by the parameter and used for every choice here, so a failing seed can be played
    // again with the same detours.
    Random _random{static_cast<unsigned>(GetParam())};
};

TEST_P(DistractedIntroduction, AlwaysShowsTheWayOn) {
    Start();
    for (int lapses = _random.Range(5, 40); lapses > 0; --lapses) {
        const double attentionEnds = Now() + _random.Range(1.0f, 20.0f);
        // Waits for a race to end even when attention has run out, so no detour starts in the
        // middle of one.
        PlayUntil([&] { return Now() > attentionEnds && !Progress().IsRacing().Value(); });
        if (Progress().IntroMissionsCompleted()) break;
        Stray();
    }
    EXPECT_TRUE(newcomer.PlayIntroduction()) << Whereabouts();
}

INSTANTIATE_TEST_SUITE_P(Seeds, DistractedIntroduction, testing::Range(0, 4));

}  // namespace
