/*
 * Plays taxi fares from start to payment against a running game. A fare begins from a panel row or
 * by parking at the taxi rank; parking in the pickup bay takes the passenger aboard, parking in
 * the drop-off bay pays, and Continue gives the car back. The helpers carry out those steps and
 * return a bool, so tests chain them with && in that order. The outcome is then read from the
 * balances, the stored record and the fixture's reports.
 */
#include "activities/activity_fixture.h"
#include "activities/missions/mission_take_npc_to_destination.h"
#include "game/components/car_components.h"
#include "game/objects/destination_points.h"
#include "hud/arrow_view.h"
#include "town/missions/passenger.h"

namespace {

using namespace Engine;
using testing::ElementsAre;

constexpr Vec3 kNearLibrary{-120, 0, 2};
constexpr Vec3 kLibraryBay{-96, 0, 12};
constexpr Vec3 kNearRank{-120, 0, -126};
constexpr std::int64_t kBookClubPay = 4000;

class FareTest : public ActivityFixture {
protected:
    void TakeBookClubFare() {
        Begin(SavedGame::DrivingAt(kNearLibrary, 90));
        ASSERT_TRUE(pastimes.Start("taxi"));
    }

    // The car is held still while the passenger boards, so a car that drives again within 3
    // seconds is the sign that boarding is over.
    bool PickUpAt(std::string_view stop) {
        return ParkIn(BayOf(stop)) && StepUntil([this] { return player.Car()->IsDriving(); }, 3);
    }

    /// Ends in the very frame that pays.
    bool DropOffAt(std::string_view stop) {
        // Cash and gems are compared as a pair because the Book Club fare pays cash and the rank's
        // fare pays gems.
        const auto balances = [this] { return std::pair(Balance(), Balance(Game::CollectionType::Gem)); };
        // Read before the car parks, so a payment made during the parking itself is noticed too.
        const auto before = balances();
        return ParkIn(BayOf(stop)) && StepUntil([&] { return balances() != before; }, 3);
    }

    int GemsFromTheRank() const { return Get<Assets>().Load("taxi.json")["rank"]["fare"]["reward"].AsPositiveInt(); }
};

TEST_F(FareTest, AFareFromThePanelCarriesItsPassengerAndMovesTheListOn) {
    TakeBookClubFare();
    const auto& passenger = Find<Town::Passenger>("Book Club");
    EXPECT_EQ(Goal(), &BayOf("Library Stop").DestinationArrow());
    EXPECT_TRUE(HasSkill(SkillId::PlayingMissions));

    // The toast has to be absent first, or its appearance after Play would prove nothing about the
    // refused second start.
    EXPECT_FALSE(Shows("One thing at a time"));
    ASSERT_TRUE(Tap("MissionsButton") && Tap("Play"));
    EXPECT_TRUE(StepUntil([this] { return Shows("One thing at a time"); }, 1));

    ASSERT_TRUE(ParkIn(BayOf("Library Stop")));
    // Parking pulls the car onto the bay's own position and holds it there; the Riding skill comes
    // later, with the boarding.
    EXPECT_LT(Distance(*player.Car(), BayOf("Library Stop")), 0.01f);
    EXPECT_FALSE(player.Car()->IsDriving());
    EXPECT_FALSE(HasSkill(SkillId::Riding));
    StepSeconds(2);
    // The passenger is hidden by scaling to zero and stays in the scene, which is why the same
    // reference can be checked again at the drop-off.
    EXPECT_EQ(passenger.Transform().LocalScale(), kZero);
    EXPECT_TRUE(Shows("Bakery")) << "Once aboard, the passenger says where to.";
    EXPECT_FALSE(Offers("ExitCar"));
    EXPECT_TRUE(HasSkill(SkillId::Riding));
    EXPECT_TRUE(Get<Game::UI::ArrowView>().Points());

    ASSERT_TRUE(DropOffAt("Bakery Stop"));
    EXPECT_EQ(passenger.Transform().LocalScale(), kOne);
    EXPECT_LT(Distance(passenger, *player.Car()), 4);
    StepSeconds(1);
    EXPECT_TRUE(Shows("COMPLETED") && Shows("4,000"));
    EXPECT_FALSE(player.Car()->IsDriving());
    EXPECT_FALSE(Goal());

    // The money has been paid by now, but the car stays held until Continue is tapped.
    ASSERT_TRUE(Tap("Continue"));
    EXPECT_TRUE(player.Car()->IsDriving());
    EXPECT_TRUE(player.GetOut());
    EXPECT_EQ(Balance(), kStartCash + kBookClubPay);
    EXPECT_EQ(Progress().NextDrivingMission()->Name(), "Late Check-out");
    EXPECT_THAT(StoredRecord().TakeNpcToDestinationMissions, ElementsAre("Book Club"));
    EXPECT_THAT(reports, ElementsAre("Book Club started", "Book Club completed 4000"));
}

TEST_F(FareTest, TheRankOffersItsFareAgainAndAgainWithoutMovingTheList) {
    Begin(SavedGame::DrivingAt(kNearRank, 90));
    for (int run = 0; run < 2; ++run) {
        ASSERT_TRUE(ParkIn(BayOf("Taxi Rank Stop")));
        ASSERT_TRUE(PickUpAt("Farm Stop"));
        ASSERT_TRUE(DropOffAt("Cinema Stop"));
        ASSERT_TRUE(Tap("Continue"));
    }
    EXPECT_EQ(Balance(Game::CollectionType::Gem), 2 * GemsFromTheRank());
    // The rank's fare is added to the list of completed names, once per run, while the index of
    // the panel's list stays at 0.
    EXPECT_EQ(StoredRecord().TakeNpcMissionIndex, 0);
    EXPECT_THAT(StoredRecord().TakeNpcToDestinationMissions, ElementsAre("Farm Run", "Farm Run"));
}

TEST_F(FareTest, NothingStartsOnTopOfAFare) {
    Begin(SavedGame::DrivingAt(kNearRank, 90));
    ASSERT_TRUE(ParkIn(BayOf("Taxi Rank Stop")));
    // Start returns true although nothing begins, so the refusal shows up in the reports at the
    // end of the test.
    for (const char* row : {"race", "taxi", "bonus"}) ASSERT_TRUE(pastimes.Start(row));
    ASSERT_TRUE(player.DriveTo(kNearRank));
    ASSERT_TRUE(ParkIn(BayOf("Taxi Rank Stop")));
    ASSERT_TRUE(PickUpAt("Farm Stop") && DropOffAt("Cinema Stop") && Tap("Continue"));

    // Now the other way round: the first call starts the panel's fare, and both the second call
    // and the rank have to be refused.
    ASSERT_TRUE(pastimes.Start("taxi"));
    ASSERT_TRUE(pastimes.Start("taxi"));
    ASSERT_TRUE(ParkIn(BayOf("Taxi Rank Stop")));

    EXPECT_THAT(reports, ElementsAre("Farm Run started", fmt::format("Farm Run completed {}", GemsFromTheRank()),
                                     "Book Club started"));
}

TEST_F(FareTest, AWalkerIsLedToTheCarWhichMustThenParkAfresh) {
    Begin(SavedGame::AfterIntro().WithCar(0, "Pip Hatch", kLibraryBay, 90).StandingAt(kNearLibrary));

    ASSERT_TRUE(pastimes.Start("taxi"));
    EXPECT_EQ(Goal(), &player.Car()->CarComponents().DestinationArrow());
    ASSERT_TRUE(player.GetIn());
    StepSeconds(2);
    EXPECT_EQ(Goal(), &BayOf("Library Stop").DestinationArrow());

    // The car already stood in the library's bay when the fare began, and that does not count as
    // an arrival. It has to leave the bay and park again.
    ASSERT_TRUE(player.DriveTo(kNearLibrary));
    ASSERT_TRUE(PickUpAt("Library Stop"));
    EXPECT_TRUE(HasSkill(SkillId::Riding));
}

TEST_F(FareTest, ACarFromTheShowroomTakesTheFareOverAndTheOldOneInTheBayIsNoArrival) {
    TakeBookClubFare();
    // Kept by reference because player.Car() means the new car once the showroom has handed it
    // over.
    Game::Objects::Car& hatch = *player.Car();
    ASSERT_TRUE(ParkIn(BayOf("Bakery Stop")) && ReceiveCar("Drive"));
    StepSeconds(1);
    EXPECT_FALSE(Offers("ExitCar"));

    ASSERT_TRUE(PickUpAt("Library Stop"));
    // The passenger is aboard and the old hatch still stands in the bakery's bay. Three seconds
    // without pay show that it is not taken for the fare's car.
    StepSeconds(3);
    EXPECT_EQ(Balance(), kStartCash);

    ASSERT_TRUE(DropOffAt("Bakery Stop") && Tap("Continue"));
    EXPECT_GT(Distance(*player.Car(), hatch), 2);
    EXPECT_TRUE(ParkIn(BayOf("Bakery Stop")) && player.GetOut());
    EXPECT_TRUE(player.GetIn(&hatch) && player.GetOut());
}

TEST_F(FareTest, ARestartDropsAnUnfinishedFareAndOffersItAgain) {
    TakeBookClubFare();
    ASSERT_TRUE(ParkIn(BayOf("Library Stop")));
    Close();
    ComeBack();

    EXPECT_FALSE(Goal());
    EXPECT_TRUE(CarAnswersTheStick());
    ASSERT_TRUE(pastimes.Start("taxi"));
    EXPECT_THAT(reports, ElementsAre("Book Club started"));
    EXPECT_EQ(Balance(), kStartCash);
}

TEST_F(FareTest, AFareThatWasPaidAsTheGameDiedIsNotOfferedAgain) {
    TakeBookClubFare();
    ASSERT_TRUE(PickUpAt("Library Stop") && DropOffAt("Bakery Stop"));
    // DropOffAt returns in the paying frame, and the game dies before another step or a tap on
    // Continue. Both the pay and the move to the next fare must therefore be stored in that frame.
    Kill();
    ComeBack();

    EXPECT_EQ(Balance(), kStartCash + kBookClubPay);
    EXPECT_EQ(Progress().NextDrivingMission()->Name(), "Late Check-out");
}

}  // namespace
