/*
 * Starts the game from prepared, partial or damaged saves, plays a little, and checks what is
 * written and what comes back. A SavedGame is built up in steps, edited through its record where
 * needed, and handed to Start or Load; other tests write the save file's text directly. StoredText
 * and StoredRecord then show the written side, Progress, State and Player the live side, and Lines
 * the log. Restart carries the stored state into a new run, while tests that start from another
 * save call Close first.
 */
#include <nlohmann/json.hpp>

#include "activities/missions/mission.h"
#include "engine/physics/collider.h"
#include "engine/physics/physics_world.h"
#include "engine/platform/preference_store.h"
#include "foundation/services/i_prefs_service.h"
#include "game/data/bodies.h"
#include "game/data/layers.h"
#include "game/objects/house.h"
#include "progression/milestones/i_milestones_controller.h"
#include "progression/skills/i_skills_controller.h"
#include "support/game_fixture.h"

namespace {

using namespace Engine;
using namespace Spots;
using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class SaveRecordTest : public GameFixture {
protected:
    /// Whether a thing standing there has drivable ground below it and no wall in it.
    bool IsOnFreeGround(Vec3 position) const {
        auto& physics = Get<PhysicsWorld>();
        // The given height is dropped and replaced by the feeler height, so only x and z count. A
        // thing hanging in the air above a road therefore passes here, and its height needs a
        // check of its own.
        const Vec3 feet{position.x, Game::Bodies::kFeelerHeight, position.z};
        return physics.Raycast({feet, -kUp}, 2, MaskOf(Game::Layers::Driveable)) &&
               physics.IsFree(Volume::Box(feet, Vec3(0.4f)), MaskOf(Game::Layers::Default));
    }

    // Throws when the record holds no player, so a test that expects a saved pose fails instead of
    // comparing with a made-up one.
    Vec3 StoredPlace() const { return StoredRecord().Player.value().Position; }
    bool ShowsHouse(std::string_view model) const {
        return Get<Game::Objects::House>().Object().FindChild(model)->IsActive();
    }
};

TEST_F(SaveRecordTest, KeepsItsStoredFormAndFillsInWhatIsMissing) {
    // Each record is JSON text held as a string inside the store's own JSON, hence the escaped
    // quotes. Only MissionIndex is given, so every other field in the expected text has to come
    // from its default.
    saveFolder.Write(kSaveFile, R"({"YauxxvxcdhzOwdEFqmx": "{\"MissionIndex\":6}"})");
    Start();
    Progress().TakeNpcToDestinationMissionCompleted("Fare");
    // The whole text is compared, so the names and order of the fields are fixed too. Missing
    // numbers become 0, except HouseLevel and CurrentCar, where -1 stands for none.
    EXPECT_EQ(StoredText(),
              R"({"HouseLevel":-1,"MissionIndex":6,"TakeNpcMissionIndex":0,"BonusMissionIndex":0,"RaceIndex":0,)"
              R"("CurrentCar":-1,"Player":null,"Cars":[],"Drivers":[],"TakeNpcToDestinationMissions":["Fare"],)"
              R"("DriverGarages":[]})");
    Close();

    SavedGame save = Staffed().WithCar(1, "Metro Cab 2", kMallRoad).WithDriver(1, "Cabbie Cole", kHomeYard);
    // More than a 32-bit integer can hold (2,147,483,647), so the sum survives only if it is kept
    // and written in 64 bits.
    save.record.DriverGarages[0].Earning = 5'000'000'000;
    Start(save);
    App().Pause();
    // Matches any numbers but demands that position and rotation follow directly after the fields
    // listed below and close the entry.
    const std::string pose = R"("Position":\{"X":[^,]+,"Y":[^,]+,"Z":[^,]+\},"Rotation":\{[^}]+\}\})";
    for (const char* entry : {R"("Player":\{"IsInHome":false,"IsInCar":false,)",
                              R"(\{"Index":0,"Name":"Pip Hatch","DriverGarage":"Garage A","IsInHome":true,)",
                              R"(\{"Index":1,"Name":"Metro Cab 2","DriverGarage":"","IsInHome":false,)",
                              R"(\{"Index":0,"Name":"Rookie Rae","GarageName":"Garage A","IsWithPlayer":false,)",
                              R"(\{"Index":1,"Name":"Cabbie Cole","GarageName":"","IsWithPlayer":false,)"}) {
        EXPECT_THAT(StoredText(), testing::ContainsRegex(entry + pose));
    }
    EXPECT_THAT(StoredText(), HasSubstr(R"([{"Name":"Garage A","IsDriving":false,"Earning":5000000000}])"));
}

TEST_F(SaveRecordTest, NothingIsWrittenInTheMiddleOfAnIntroductoryMission) {
    Load();
    // Load returns before the progress is ready, unlike Start, after which the other tests act at
    // once. The 2.5 seconds cover that wait.
    EXPECT_FALSE(Progress().IsReady().Value());
    StepSeconds(2.5f);
    EXPECT_TRUE(Progress().IsReady().Value());
    ASSERT_TRUE(player.UsePad(PadOf("Pip Hatch Stand")));
    ASSERT_TRUE(Tap("Mall"));
    ASSERT_TRUE(player.GetIn());
    StepSeconds(8);
    App().Pause();

    Restart();

    // Neither the pause nor the restart may write a record here. The car was bought during the
    // mission, so writing the lower balance without the car would cost the player both.
    EXPECT_EQ(StoredText(), "");
    EXPECT_THAT(Progress().Cars().Items(), IsEmpty());
    EXPECT_EQ(Balance(), kStartCash) << "the car that is gone must not stay paid for";
}

TEST_F(SaveRecordTest, ThePlayerIsSavedEverySevenSecondsOnReleaseOnPauseAndOnClose) {
    Start(SavedGame::AfterIntro().StandingAt(kMallRoad));
    PushStick({0.3f, 0});
    StepSeconds(4.6f);
    // The timed save falls between 4.6 and 4.9 seconds after Start returns: the first check still
    // finds the starting place, the second a fresh one. The half metre allows for steps taken
    // since the write.
    EXPECT_THAT(StoredPlace(), IsAt(kMallRoad));
    StepSeconds(0.3f);
    EXPECT_THAT(StoredPlace(), IsWithin(0.5f, Position()));

    Push({1, 0}, 1);
    // Push ends by letting go of the stick, which saves at once, so the stored place is exact here
    // and not merely near.
    EXPECT_THAT(StoredPlace(), IsAt(Position()));

    PushStick({-1, 0});
    StepSeconds(1);
    App().Pause();
    EXPECT_THAT(StoredPlace(), IsAt(Position()));

    StepSeconds(1);
    const Vec3 last = Position();
    // The player walked on for a second after the pause, so only a save made on closing can bring
    // back this last position. Pushing the stick to (-1, 0) means facing left, which is 270
    // degrees.
    Restart();
    EXPECT_THAT(Position(), IsAt(last));
    EXPECT_THAT(&Player(), Faces(270));
}

TEST_F(SaveRecordTest, ABlockedSaveKeepsThePlayersPoseAndRefreshesTheRest) {
    Start(SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kFirstBay).StandingAt(kMallRoad));
    Progress().SetBlockPlayerPositionSave(true);
    OwnedCar().SetPosition(kHomeYard);

    // Letting go of the stick triggers a save in spite of the block. The player's stored place
    // stays at the old spot, while the car moved by hand is stored at its new one.
    Push({1, 0}, 1);

    EXPECT_THAT(StoredPlace(), IsAt(kMallRoad));
    EXPECT_THAT(StoredRecord().Cars[0].Position, IsAt(kHomeYard));
}

TEST_F(SaveRecordTest, ADriverComesBackInTheirCarAndAWalkerBesideIt) {
    Start(SavedGame::AfterIntro().WithCar(1, "Metro Cab", kFirstBay).WithCar(0, "Pip Hatch", kMallRoad).SittingInCar());
    // OwnedCar counts by place in the list, not by the Index given to WithCar. The Pip Hatch has
    // Index 0 but was added second, so it is OwnedCar(1).
    EXPECT_EQ(State().CurrentCar(), &OwnedCar(1));
    EXPECT_TRUE(Player().IsInCar().Value());
    EXPECT_FALSE(Offers("ExitCar")) << "there is no getting out on the open road";

    ASSERT_TRUE(player.DriveTo(PlaceOf(MallBay(2))));
    Restart();
    // The other car still stands in the first bay, the second bay is empty, and the third must
    // know the returning car as its own without it driving in again.
    EXPECT_TRUE(MallBay(0).IsParked().Value());
    EXPECT_FALSE(MallBay(1).IsParked().Value());
    EXPECT_EQ(MallBay(2).Car().Value(), &OwnedCar(1));

    ASSERT_TRUE(Tap("ExitCar"));
    Restart();
    EXPECT_FALSE(State().IsInCar());
    // Having got out, the player is in no car, but the game still remembers which one was used
    // last.
    EXPECT_EQ(Progress().CurrentCar().Value(), &OwnedCar(1));
    EXPECT_TRUE(Offers("EnterCar"));
}

TEST_F(SaveRecordTest, DrivingGaragesSetOutAgainEvenAfterARestartBeforeTheyDid) {
    Load(Staffed(true)
             .WithCar(1, "Metro Cab", kMallRoad)
             .WithDriver(1, "Cabbie Cole", kMallRoad)
             .WithStaffedGarage("Garage B", true));
    StepFrames(3);
    // Three frames are too few for either garage to set out, so the restart below comes while
    // nothing is driving. The saved wish to drive must not be overwritten by that passing state.
    EXPECT_FALSE(Garage().IsDriving().Value() || Garage("Garage B").IsDriving().Value());
    EXPECT_TRUE(Garage("Garage B").Contains(OwnedCar(1))) << "a car saved on its lap starts from its garage";

    Restart();

    EXPECT_TRUE(Garage().IsDriving().Value() && Garage("Garage B").IsDriving().Value());
    // A flag alone would not prove that the cars move, so the test waits up to 90 seconds for
    // their earnings to come in.
    EXPECT_TRUE(StepUntil([&] { return Balance() > kStartCash; }, 90));
}

TEST_F(SaveRecordTest, ACarThatStandsInAHiredCarsGarageDoesNotTakeItsPlace) {
    // The visitor is first in the record, so it would be first to the slot.
    Start(SavedGame::AfterIntro()
              .WithCar(1, "Metro Cab", kGarageA - Vec3(0, 0, 12))
              .WithCar(0, "Pip Hatch", kGarageA)
              .WithDriver(0, "Rookie Rae", kGarageA)
              .WithStaffedGarage("Garage A", true));
    StepSeconds(3);
    State().EnterCar(&OwnedCar(0), true);
    // The drive ends as soon as the garage has taken the visitor in. From then on two cars name
    // the same garage, which is the state the restart has to sort out.
    ASSERT_TRUE(player.DriveTo(kGarageA, [&] { return OwnedCar(0).DriverGarage().Value() != nullptr; }));
    ASSERT_TRUE(player.GetOut());

    Restart();

    // OwnedCar(1) is the hired Pip Hatch. Restoring in plain list order would have given the slot
    // to OwnedCar(0), the visitor.
    EXPECT_EQ(Garage().Car(), &OwnedCar(1));
    EXPECT_TRUE(Garage().IsDriving().Value());
}

TEST_F(SaveRecordTest, EntriesThatCannotBeRestoredAreLoggedKeptAndPassedOver) {
    SavedGame save = SavedGame::AfterIntro()
                         .WithGarage("Old Shed")
                         .WithGarage("Garage A")
                         .WithCar(-1, "Minus One", kMallRoad)
                         .WithCar(0, "Pip Hatch", kFirstBay)
                         .WithCar(99, "Future Car", kMallRoad)
                         .SittingInCar()
                         .WithDriver(99, "Nobody Known", kHomeYard)
                         .WithDriver(0, "Rookie Rae", kHomeYard);
    // Cars[1] is the Pip Hatch and Drivers[1] is Rookie Rae, both good entries. Each now names a
    // garage that can't be restored or isn't in the record, and must come back all the same,
    // without it.
    save.record.Cars[1].DriverGarage = "Old Shed";
    save.record.Drivers[1].GarageName = "Garage D";
    Start(save);

    EXPECT_THAT(NamesOf(Progress().Cars()), ElementsAre("Pip Hatch"));
    EXPECT_THAT(NamesOf(Progress().Drivers()), ElementsAre("Rookie Rae"));
    EXPECT_THAT(NamesOf(Progress().DriverGarages()), ElementsAre("Garage A"));
    // SittingInCar followed the Future Car, so that was the current one. As it can't be restored,
    // the player starts on foot.
    EXPECT_FALSE(Player().IsInCar().Value());
    ASSERT_TRUE(player.GetIn());
    // The stored number is the place in the full list, where the kept Minus One still comes first.
    // The only car in the game is therefore 1, not 0.
    EXPECT_EQ(StoredRecord().CurrentCar, 1);
    for (const char* name : {"Old Shed", "Minus One", "Future Car", "Nobody Known"}) {
        EXPECT_THAT(Lines(), Contains(HasSubstr(name)));
        EXPECT_THAT(StoredText(), HasSubstr(name));
    }
}

TEST_F(SaveRecordTest, WhatWasSavedOffTheGroundIsPutDownAtHomeForItWasPaidFor) {
    Start(SavedGame::AfterIntro()
              .WithCar(0, "Pip Hatch", {5000, 0, 0})
              .WithDriver(0, "Rookie Rae", kMallRoad + kUp * 12.0f)
              .WithCar(1, "Metro Cab", kMallRoad + kUp * 12.0f)
              .SittingInCar());

    // One car lies far outside the town at x = 5000, the other hangs 12 m above the road. Both
    // must still be owned, in their old order.
    ASSERT_THAT(NamesOf(Progress().Cars()), ElementsAre("Pip Hatch", "Metro Cab"));
    ASSERT_THAT(NamesOf(Progress().Drivers()), ElementsAre("Rookie Rae"));
    EXPECT_EQ(State().CurrentCar(), &OwnedCar(1));
    EXPECT_TRUE(State().IsInCar());
    for (Game::Objects::Car* car : Progress().Cars().Items()) EXPECT_TRUE(car->IsInHome().Value()) << car->Name();
    EXPECT_LT(glm::distance(HiredDriver().Transform().Position(), kFirstHomeDriverPoint), 10);
    EXPECT_THAT(Lines(), Contains(HasSubstr("\"Metro Cab\" was off the town's ground")));

    // The log runs on across the restart, so an equal count means that the second start found
    // nothing off the ground.
    const auto warnings = std::ranges::count_if(
        Lines(), [](const std::string& line) { return line.find("off the town's ground") != std::string::npos; });
    Restart();
    EXPECT_TRUE(State().IsInCar());
    EXPECT_TRUE(OwnedCar(1).IsInHome().Value());
    EXPECT_EQ(
        std::ranges::count_if(
            Lines(), [](const std::string& line) { return line.find("off the town's ground") != std::string::npos; }),
        warnings)
        << "they were saved at home";
}

TEST_F(SaveRecordTest, ACrowdSavedOnOneSpotComesBackApartAndStaysWhereItWasPut) {
    // More than the home's points hold, so most are put down on free ground around them.
    constexpr int kCount = 40;
    SavedGame save = SavedGame::AfterIntro().StandingAt(kMallForecourt);
    for (int each = 1; each <= kCount; ++each) {
        // All share Index 0 and one spot and differ only by name, so nothing but the placing can
        // keep them apart.
        save.WithCar(0, fmt::format("Pip Hatch {}", each), kMallRoad)
            .WithDriver(0, fmt::format("Rookie Rae {}", each), kMallRoad);
    }
    // With no current car, none of the forty is the one the player uses.
    save.record.CurrentCar = -1;
    Start(save);

    // An ASSERT inside a lambda leaves only the lambda, so the test goes on after a failed count.
    // The lambda must also return nothing for ASSERT to compile.
    const auto expectApart = [&] {
        const auto& cars = Progress().Cars().Items();
        ASSERT_EQ(cars.size(), std::size_t{kCount});
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const Vec3 position = cars[i]->Transform().Position();
            EXPECT_TRUE(IsOnFreeGround(position)) << cars[i]->Name() << " at " << testing::PrintToString(position);
            // Starting at i + 1 compares each pair once and never a car with itself: 40 cars make
            // 780 pairs.
            for (std::size_t j = i + 1; j < cars.size(); ++j) {
                EXPECT_FALSE(cars[i]->Object().Get<Collider>()->Overlaps(*cars[j]->Object().Get<Collider>()))
                    << cars[i]->Name() << " and " << cars[j]->Name();
            }
        }
        const auto& drivers = Progress().Drivers().Items();
        ASSERT_EQ(drivers.size(), std::size_t{kCount});
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            for (std::size_t j = i + 1; j < drivers.size(); ++j) {
                EXPECT_GT(glm::distance(drivers[i]->Transform().Position(), drivers[j]->Transform().Position()), 1)
                    << drivers[i]->Name() << " and " << drivers[j]->Name();
            }
        }
    };
    expectApart();
    EXPECT_THAT(OwnedCar(0).Transform().Position(), IsWithin(0.5f, kMallRoad)) << "the first kept its place";
    const auto moves = [&] {
        return std::ranges::count_if(
            Lines(), [](const std::string& line) { return line.find("stood inside") != std::string::npos; });
    };
    // The first car and the first driver keep their places, and the other 39 of each kind are
    // moved once: 2 * 39 = 78 lines. A driver on the same spot as a car adds none.
    EXPECT_EQ(moves(), 2 * (kCount - 1));

    Restart();
    expectApart();
    EXPECT_EQ(moves(), 2 * (kCount - 1)) << "they were saved where they were put";
}

TEST_F(SaveRecordTest, NumbersOutOfRangeNeverStopTheRestore) {
    SavedGame save = SavedGame::DrivingAt(kFirstBay);
    // Only one car is saved, so 7 points past the end of the list.
    save.record.CurrentCar = 7;
    save.record.HouseLevel = 99;
    save.record.TakeNpcMissionIndex = save.record.BonusMissionIndex = save.record.RaceIndex = -3;
    save.record.Player->Position = Vec3(0, 0, -9000);
    save.record.Player->IsInHome = true;
    Start(save);
    // A position off the town puts the player at the mall's forecourt. The saved IsInHome is
    // dropped with it, since it no longer fits the place.
    EXPECT_THAT(Position(), IsAt(kMallForecourt));
    EXPECT_FALSE(State().IsInCar() || Player().IsInHome().Value());
    // Level 99 shows the highest house, number 3. The negative indexes must still lead to a next
    // mission and a next race, not to null.
    EXPECT_TRUE(ShowsHouse("house_3"));
    EXPECT_TRUE(Progress().NextDrivingMission() && Progress().NextRace());
    Close();

    // The same save is used again, now with numbers below the range. A level of -5 shows the bare
    // plot, as -1 does, and a mission index of -5 still leaves a mission being played.
    save.record.MissionIndex = save.record.HouseLevel = save.record.CurrentCar = -5;
    Start(save);
    EXPECT_TRUE(ShowsHouse("house_plot"));
    EXPECT_TRUE(Progress().IsPlayingMission().Value());
}

TEST_F(SaveRecordTest, AStoredValueTheGameCantShowIsLoggedAndReadAsTheNearestItCan) {
    struct Case {
        int houseLevel;
        /// Another record, when not null.
        const char* key;
        const char* json;
        /// The member, and what the game reads instead.
        const char* member;
        const char* instead;
        // Called after the pause, while the game is still running, so it can look at both the live
        // state and the stored record.
        std::function<void()> expectRead;
    };
    const Case cases[] = {
        {99, kGameKey, nullptr, "HouseLevel", "read as 3",
         [&] {
             EXPECT_TRUE(ShowsHouse("house_3"));
             // The pause has written the record anew, so the corrected 3 replaces the 99 and isn't
             // only a reading of it.
             EXPECT_EQ(StoredRecord().HouseLevel, 3);
         }},
        {-5, kGameKey, nullptr, "HouseLevel", "read as -1", [&] { EXPECT_TRUE(ShowsHouse("house_plot")); }},
        {0, "skajndsajndkasnjasadaw", R"({"UnlockedSkills":[1,-5,6,99999]})", "UnlockedSkills[3]", "left out",
         [&] {
             // Only 1 and 6 name skills, and they keep their order. The log counts places in the
             // stored list, so -5 is [1] and 99999 is [3]; the table checks the latter, and the
             // line for -5 is looked for here.
             EXPECT_THAT(Get<Game::Skills::ISkillsController>().UnlockedSkills(),
                         ElementsAre(SkillId::Driving, SkillId::Racing));
             EXPECT_THAT(Lines(), Contains(HasSubstr("UnlockedSkills[1] holds -5")));
         }},
        {0, "RunningMilestones", R"({"Value":-1e9})", "Value", "read as 0",
         [&] { EXPECT_EQ(Get<Game::Milestones::IRunningMilestonesController>().Distance(), 0); }},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.member);
        SavedGame save = SavedGame::AfterIntro();
        save.record.HouseLevel = each.houseLevel;
        if (each.json) save.WithRecord(each.key, each.json);
        Start(save);
        App().Pause();

        const auto isTheLine = [&](const std::string& line) {
            return line.find(fmt::format(R"(the saved record "{}": {} holds)", each.key, each.member)) !=
                       std::string::npos &&
                   line.find(each.instead) != std::string::npos;
        };
        // Exactly one line: the value is reported when it is read, and the write on pause must not
        // report it again.
        EXPECT_EQ(std::ranges::count_if(Lines(), isTheLine), 1);
        each.expectRead();
        Close();
        Clear();
    }
}

/// Half-way through the introduction, with a house, two cars and little cash left: all that a damaged field must not
/// cost. The player sits in the second car.
SavedGame HalfWayThroughTheIntroduction() {
    // The damage table below searches the saved text for these very values: heading 90 as
    // "Y":90.0, the money and the diamonds. Changing one here means changing it there as well.
    SavedGame save = SavedGame()
                         .WithCar(0, "Pip Hatch", kFirstBay, 90)
                         .WithCar(1, "Metro Cab", kMallRoad)
                         .SittingInCar()
                         .AtMission(3);
    save.record.HouseLevel = 0;
    save.money = 10'000;
    save.diamonds = 40;
    save.coins = 7;
    return save;
}

/// The store's file, with the first `from` in one record's text replaced.
std::string Damaged(const SavedGame& save, const char* key, std::string_view from, std::string_view to) {
    // The ordered type keeps the members in the order they were written. The record inside is a
    // string and is edited as plain text, so it can be given values such as 1e309 that a parsed
    // number could not hold.
    nlohmann::ordered_json store = nlohmann::ordered_json::parse(save.ToJson());
    std::string text = store[key];
    const std::size_t at = text.find(from);
    // ASSERT can't be used in a function that returns a value. If the text isn't found, this names
    // it before the replace below throws.
    EXPECT_NE(at, std::string::npos) << from;
    store[key] = text.replace(at, from.size(), to);
    return store.dump();
}

TEST_F(SaveRecordTest, AFieldOrEntryThatCannotBeReadCostsOnlyItself) {
    // Kept stays where it was saved, AtHome is still owned but put down at home, and Lost is
    // missing from the list of cars.
    enum class FirstCar { Kept, AtHome, Lost };
    struct Case {
        const char* key;
        std::string_view from, to;
        /// Where the log says it went on without.
        const char* leftOut;
        FirstCar firstCar;
        std::int64_t money, diamonds;
        /// Of the first car, where it is kept.
        int heading = 90;
    };
    // Only the first match is replaced, which is why "X":21.5, "Index":0 and "Y":90.0 all strike
    // Cars[0]. 1e309 and -1e400 are valid JSON but beyond the range of a double. Damaged diamonds
    // fall back to 0, damaged money to the starting cash.
    const Case cases[] = {
        {kGameKey, R"("X":21.5)", R"("X":"nan")", "Cars[0].Position", FirstCar::AtHome, 10'000, 40},
        {kGameKey, R"("X":21.5)", R"("X":1e309)", "Cars[0].Position", FirstCar::AtHome, 10'000, 40},
        {kGameKey, R"("X":21.5)", R"("X":null)", "Cars[0].Position", FirstCar::AtHome, 10'000, 40},
        // The current car is told by its place in the list, which the lost one keeps.
        {kGameKey, R"("Index":0)", R"("Index":"Pip")", "Cars[0]", FirstCar::Lost, 10'000, 40},
        // A way to face that can't be read is no way at all, and the car stays where it was.
        {kGameKey, R"("Y":90.0)", R"("Y":"east")", "Cars[0].Rotation", FirstCar::Kept, 10'000, 40, 0},
        {kBalancesKey, R"("Diamonds":40)", R"("Diamonds":"40")", "Diamonds", FirstCar::Kept, 10'000, 0},
        {kBalancesKey, R"("Money":10000)", R"("Money":-1e400)", "Money", FirstCar::Kept, kStartCash, 40},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(fmt::format("{} for {}", each.to, each.from));
        saveFolder.Write(kSaveFile, Damaged(HalfWayThroughTheIntroduction(), each.key, each.from, each.to));
        Start();

        EXPECT_THAT(Lines(),
                    Contains(AllOf(HasSubstr(fmt::format(R"(the saved record "{}": {})", each.key, each.leftOut)),
                                   testing::EndsWith("going on without " + std::string(each.leftOut)))));
        EXPECT_THAT(Lines(), testing::Not(Contains(HasSubstr(".unreadable-"))));
        // The mission set by AtMission(3) has to be under way: starting the introduction afresh
        // would hide the damage but lose the player's progress.
        EXPECT_TRUE(Get<Game::SceneList<Game::Missions::Mission>>().at(3)->IsUnderWay());
        EXPECT_TRUE(ShowsHouse("house_0"));
        EXPECT_EQ(Balance(), each.money);
        EXPECT_EQ(Balance(Game::CollectionType::Gem), each.diamonds);
        EXPECT_EQ(Balance(Game::CollectionType::Coin), 7);
        ASSERT_TRUE(State().CurrentCar());
        // Checked by name, as OwnedCar(1) would be the wrong place when the first car is lost and
        // the Metro Cab is the only one left.
        EXPECT_EQ(State().CurrentCar()->Name(), "Metro Cab");
        EXPECT_TRUE(State().IsInCar());
        EXPECT_THAT(Position(), IsAt(kMallRoad));
        if (each.firstCar == FirstCar::Lost) {
            EXPECT_THAT(NamesOf(Progress().Cars()), ElementsAre("Metro Cab"));
        } else {
            ASSERT_THAT(NamesOf(Progress().Cars()), ElementsAre("Pip Hatch", "Metro Cab"));
            // One comparison covers both cases: at home when its position was unreadable, and not
            // at home when it was kept.
            EXPECT_EQ(OwnedCar(0).IsInHome().Value(), each.firstCar == FirstCar::AtHome);
            if (each.firstCar == FirstCar::Kept) {
                EXPECT_THAT(PlaceOf(OwnedCar(0)), IsWithin(0.5f, kFirstBay));
                EXPECT_THAT(&OwnedCar(0), Faces(each.heading));
            }
        }
        Close();
        Clear();
    }
}

TEST_F(SaveRecordTest, WhatWasSavedInsideAnotherOrABuildingComesBackApartOnFreeGround) {
    // A spot on the road, saved in mid-bounce, and the middle of the library.
    const Vec3 spot{-120, 0.6f, -120}, library{-96, 0, 32};
    Start(SavedGame::AfterIntro()
              .WithCar(0, "Pip Hatch", spot)
              .WithCar(1, "Metro Cab", spot, 90)
              .WithCar(2, "Ranch Pickup", library)
              .WithDriver(0, "Rookie Rae", kMallRoad)
              .WithDriver(1, "Cabbie Cole", kMallRoad)
              .WithDriver(2, "Trucker Tess", library)
              .StandingAt(kMallForecourt));
    // Makes sure that the point used above is still the middle of the library. If the building
    // were moved, the car and driver saved there would no longer be inside a wall.
    EXPECT_THAT(Site("Library"), IsAt(library));
    // Time for anything left overlapping or in the air to be pushed about or to fall, so that the
    // checks see where things come to rest.
    StepSeconds(20);

    const auto expectApartOnFreeGround = [&] {
        const auto& cars = Progress().Cars().Items();
        ASSERT_EQ(cars.size(), 3u);
        // The car was saved at a height of 0.6 and is expected on the ground at 0, within half a
        // metre of its old place.
        EXPECT_THAT(cars[0]->Transform().Position(), IsWithin(0.5f, Vec3(spot.x, 0, spot.z)))
            << "the first car kept its place";
        for (std::size_t i = 0; i < cars.size(); ++i) {
            const Vec3 position = cars[i]->Transform().Position();
            EXPECT_TRUE(IsOnFreeGround(position)) << cars[i]->Name() << " at " << testing::PrintToString(position);
            for (std::size_t j = i + 1; j < cars.size(); ++j) {
                EXPECT_FALSE(cars[i]->Object().Get<Collider>()->Overlaps(*cars[j]->Object().Get<Collider>()))
                    << cars[i]->Name() << " and " << cars[j]->Name() << " are "
                    << glm::distance(position, cars[j]->Transform().Position()) << " m apart";
            }
        }
        EXPECT_TRUE(cars[1]->IsInHome().Value() && cars[2]->IsInHome().Value());

        const auto& drivers = Progress().Drivers().Items();
        ASSERT_EQ(drivers.size(), 3u);
        for (std::size_t i = 0; i < drivers.size(); ++i) {
            const Vec3 position = drivers[i]->Transform().Position();
            EXPECT_TRUE(IsOnFreeGround(position)) << drivers[i]->Name() << " at " << testing::PrintToString(position);
            for (std::size_t j = i + 1; j < drivers.size(); ++j) {
                EXPECT_GT(glm::distance(position, drivers[j]->Transform().Position()), 1)
                    << drivers[i]->Name() << " and " << drivers[j]->Name();
            }
        }
    };
    expectApartOnFreeGround();
    // The one listed later has to move: the Metro Cab gives way to the Pip Hatch, and Cabbie Cole
    // to Rookie Rae. The two in the library are stopped by a wall, not by each other.
    for (const char* moved : {R"("Metro Cab" stood inside "Pip Hatch")", R"("Ranch Pickup" stood inside a wall)",
                              R"("Cabbie Cole" stood inside "Rookie Rae")", R"("Trucker Tess" stood inside a wall)"}) {
        EXPECT_THAT(Lines(), Contains(AllOf(HasSubstr(moved), HasSubstr("is put down at home")))) << moved;
    }

    const auto moves = [&] {
        return std::ranges::count_if(
            Lines(), [](const std::string& line) { return line.find("stood inside") != std::string::npos; });
    };
    // Taken before the restart, because the log keeps its older lines. Only new moves would raise
    // the count.
    const auto movesBefore = moves();
    Restart();
    StepSeconds(5);
    expectApartOnFreeGround();
    EXPECT_EQ(moves(), movesBefore) << "they were saved where they were put";

    // Out of the library, it drives off as any car at home does.
    State().EnterCar(&OwnedCar(2), true);
    EXPECT_TRUE(player.DriveTo(kHomeYard)) << Whereabouts();
}

}  // namespace
