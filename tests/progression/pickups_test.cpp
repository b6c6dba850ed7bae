/*
 * Tests the pick-ups that lie about the town and the station that showers more of them. Pickups
 * supplies the means to find them, to tell whether they can be taken, and to hide and show the
 * town. Station builds on it with stepping onto the pad and gathering what comes down. The tests
 * run or drive the player through the pick-ups and compare what these showed with the balance, the
 * counts and the save, often after a restart. The station's cool-down is followed across a closed
 * game and a changed clock.
 */
#include <set>

#include "engine/physics/physics_world.h"
#include "engine/platform/preference_store.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/layers.h"
#include "progression/collection/collection_mania.h"
#include "progression/collection/collection_object.h"
#include "progression/progression_fixture.h"

namespace {

using namespace Engine;
using namespace Game::Collection;

class Pickups : public ProgressionFixture {
protected:
    // Includes hidden pick-ups unless told otherwise, since a taken one has to be found as well.
    std::vector<CollectionObject*> PickupsOf(std::string_view group, Search search = Search::All) const {
        return Scene().Find(group)->GetAllInChildren<CollectionObject>(search);
    }

    /// At its full size and in its place.
    static bool IsOnShow(const CollectionObject& pickup) {
        const MeshRenderer* model = pickup.Object().GetInChildren<MeshRenderer>();
        // It is the parent of the model that shrinks and moves when a pick-up is taken. The
        // pick-up's own transform stays in place and can still be used as a goal to run to.
        const Transform& look = model->Object().Parent()->Transform();
        return model->IsRunning() && look.LocalScale() == kOne && look.LocalPosition() == kZero;
    }

    /// As a race would.
    void HideAndShowTheTown() {
        // Setting the flag does not hide the town at once, hence the frames. The second afterwards
        // gives the pick-ups time to grow back to full size.
        Progress().IsRacing().Set(true);
        StepFrames(5);
        EXPECT_FALSE(Scene().Find("TownPickups")->IsActive());
        Progress().IsRacing().Set(false);
        StepSeconds(1);
    }
};

TEST_F(Pickups, PayOnceAndComeBackWhenTheTownIsShownAgain) {
    Start(SavedGame::AfterIntro().StandingAt({-3, 0, -50}));
    const CollectionObject& cash = *PickupsOf("High Street").front();
    const Vec3 start = Position();

    for (const int round : {1, 2}) {
        ASSERT_TRUE(IsOnShow(cash));
        // The second pass leads over the spot of a pick-up that is already taken, and must pay
        // nothing.
        for (int pass = 0; pass < 2; ++pass) {
            RunTo(cash.Transform().Position());
            RunTo(start);
        }
        EXPECT_FALSE(IsOnShow(cash));
        EXPECT_EQ(Balance(), kStartCash + round * cash.Amount());
        HideAndShowTheTown();
    }
    EXPECT_TRUE(HasSkill(SkillId::Collecting));

    // Worked out before the restart, which replaces the scene that the reference to the pick-up
    // belongs to.
    const std::int64_t paid = 2 * cash.Amount();
    Restart();
    EXPECT_EQ(Balance(), kStartCash + paid);
    EXPECT_EQ(Counted(Kind::Cash), paid);
}

TEST_F(Pickups, AreSweptUpByAPassingCar) {
    Start(SavedGame::DrivingAt({1.5f, 0.6f, -62}));
    PushStick({0, 1});
    // The stick stays pushed all the way, so the car collects in passing and never stops at a
    // pick-up.
    ASSERT_TRUE(StepUntil([&] { return Position().z > -8; }, 10));
    EXPECT_EQ(Balance(), kStartCash + 700);
}

TEST_F(Pickups, ThatAreOnceOnlyPayOnceEver) {
    Start(SavedGame::AfterIntro().StandingAt({-188, 0, -128}));
    // Looks the object up anew at each use, because the restart replaces the scene.
    const auto treasure = [&]() -> GameObject& { return *Scene().Find("South-West Corner"); };
    RunTo(treasure().Transform().Position());
    EXPECT_EQ(Balance(Kind::Gem), 10);

    HideAndShowTheTown();
    EXPECT_FALSE(treasure().IsActive());
    EXPECT_EQ(Balance(Kind::Gem), 10);

    Restart();
    // The key is made of the object's name and "Treasure". Renaming the object would therefore
    // make its reward available again in existing saves.
    EXPECT_EQ(Get<PreferenceStore>().GetInt("South-West CornerTreasure"), 1);
    EXPECT_FALSE(treasure().IsActive());
    EXPECT_EQ(Balance(Kind::Gem), 10);
}

TEST_F(Pickups, OfEveryKindLieOnOpenGroundAndWaitForTheIntroductionToEnd) {
    // Starts without a save, so the introduction is still on and no pick-up in the town may be
    // running.
    Start();
    std::set<Kind> kinds;
    for (const CollectionObject* pickup : PickupsOf("TownPickups")) {
        kinds.insert(pickup->Type());
        EXPECT_FALSE(pickup->IsRunning());
    }
    EXPECT_EQ(kinds.size(), 6u);
    EXPECT_GE(PickupsOf("TownPickups").size(), 150u);

    for (const char* group : {"TownPickups", "Shower"}) {
        for (const CollectionObject* pickup : PickupsOf(group)) {
            // Centred one unit above the pick-up's place, so that the ground it lies on does not
            // count as an obstacle.
            const Volume room = Volume::Box(pickup->Transform().Position() + kUp, kOne, kNoRotation);
            EXPECT_TRUE(Get<PhysicsWorld>().IsFree(room, MaskOf(Game::Layers::Default))) << pickup->Key();
        }
    }
}

class Station : public Pickups {
protected:
    Vec3 PadPlace() const { return Scene().Find("StationPad")->Transform().Position(); }
    bool IsShowering() const { return Scene().Find("Shower")->IsActive(); }

    void StepOnThePad() {
        // Steps back first, so that the player arrives on the pad even if already standing on it.
        RunTo(PadPlace() - kForward * 3.0f);
        RunTo(PadPlace());
        // The wait may run out without a shower, as it does during a cool-down. Callers that care
        // have to ask IsShowering themselves.
        StepUntil([&] { return IsShowering(); }, 2.5f);
    }

    /// Runs to every pick-up that is out, and returns how much of each kind they showed.
    std::map<Kind, std::int64_t> GatherTheShower() {
        // Gives the shower time to come down, since a pick-up that is still moving is not yet on
        // show. The amounts are added up before the first one is taken.
        StepSeconds(3.1f);
        std::vector<CollectionObject*> left = PickupsOf("Shower", Search::ActiveOnly);
        std::map<Kind, std::int64_t> shown;
        for (const CollectionObject* pickup : left) {
            EXPECT_TRUE(IsOnShow(*pickup));
            shown[pickup->Type()] += pickup->Amount();
        }
        const auto distance = [&](const CollectionObject* pickup) {
            return glm::distance(pickup->Transform().Position(), Position());
        };
        // Goes to the nearest one each time, then strikes out whatever is no longer on show,
        // because one run may sweep up several. A recorded failure ends the loop, which might
        // otherwise never finish.
        while (!left.empty() && !HasFailure()) {
            RunTo((*std::ranges::min_element(left, {}, distance))->Transform().Position());
            std::erase_if(left, [](const CollectionObject* pickup) { return !IsOnShow(*pickup); });
        }
        return shown;
    }
};

TEST_F(Station, ShowersPaysAndCoolsDownEvenWhileTheGameIsClosed) {
    Start(SavedGame::AfterIntro().StandingAt({32, 0, 85}));
    StepOnThePad();
    StepSeconds(1.05f);
    // A little over a second after the start, the countdown of the 30 s shower stands at 29.
    EXPECT_TRUE(Shows("00:29"));
    std::map<Kind, std::int64_t> shown = GatherTheShower();
    EXPECT_EQ(shown.size(), 6u);
    ASSERT_TRUE(StepUntil([&] { return !IsShowering(); }, 31));

    Close();
    // The cool-down takes five minutes. The 30 s of the shower and the 200 s away leave about 70
    // s, so after the walk to the pad the sign reads 00:01:0 and one more digit.
    options.clockShift += 200;
    Start();
    EXPECT_EQ(Balance(), kStartCash + shown[Kind::Cash]);
    EXPECT_EQ(Balance(Kind::Coin), shown[Kind::Coin]);
    EXPECT_EQ(Balance(Kind::Gem), shown[Kind::Gem]);
    for (const auto& [kind, amount] : shown) EXPECT_EQ(Counted(kind), amount);

    StepOnThePad();
    EXPECT_FALSE(IsShowering());
    EXPECT_TRUE(Shows("00:01:0"));
    ASSERT_TRUE(StepUntil([&] { return !Shows("00:0"); }, 66));
    StepOnThePad();
    EXPECT_TRUE(IsShowering());
}

TEST_F(Station, ShowersAsGoodAsNewAfterItsCoolDown) {
    Start(SavedGame::AfterIntro().StandingAt({32, 0, 85}));
    StepOnThePad();
    const std::map<Kind, std::int64_t> first = GatherTheShower();
    // Leaves the pad for the wait, so that the next shower is again set off by an arrival.
    RunTo(PadPlace() - kForward * 4.0f);
    StepSeconds(300);

    StepOnThePad();
    // The second shower must offer the same amounts of the same kinds, and pay them in full once
    // more.
    EXPECT_EQ(GatherTheShower(), first);
    EXPECT_EQ(Balance(), kStartCash + 2 * first.at(Kind::Cash));
}

TEST_F(Station, IsNotLockedForAgesByAClockThatWasSetBack) {
    Start(SavedGame::AfterIntro()
              .StandingAt({32, 0, 87})
              .WithRecord("ParkStation", R"({"_dateTimeString":"9000-01-01 00:00:00"})"));
    // The stored time lies far in the future. The wait is held to one full cool-down of five
    // minutes, of which a moment has already passed.
    EXPECT_TRUE(Shows("00:04:58"));
}

TEST_F(Station, UsedForItsMissionInTheIntroductionIsStoredWhenThatMissionIsDone) {
    constexpr int kStationMission = 4;
    Start(SavedGame().AtMission(kStationMission).StandingAt({32, 0, 85}));
    StepOnThePad();
    ASSERT_TRUE(StepUntil([&] { return StoredRecord().MissionIndex > kStationMission; }, 10));
    // Saved together with the finished mission, the cool-down must still be running after the
    // restart.
    Restart();
    EXPECT_FALSE(Find<CollectionMania>("Park").IsReady());
    StepOnThePad();
    EXPECT_FALSE(IsShowering());
}

TEST_F(Station, HandsOutLittleAndStoresNothingDuringTheIntroduction) {
    Start(SavedGame().StandingAt({32, 0, 85}));
    StepOnThePad();
    GatherTheShower();
    // Early in the introduction the shower gives cash alone, 600 in all, and its use leaves no
    // record, so the station is ready again after a restart.
    EXPECT_EQ(Balance(), kStartCash + 600);
    EXPECT_EQ(Balance(Kind::Coin) + Balance(Kind::Gem), 0);
    EXPECT_FALSE(Get<PreferenceStore>().HasKey("ParkStation"));
}

}  // namespace
