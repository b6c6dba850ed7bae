#include "town/missions/taxi_service.h"

#include "activities/missions/mission_take_npc_to_destination.h"
#include "engine/tween/feedback_player.h"
#include "game/objects/npc.h"
#include "game/objects/parking.h"
#include "town/missions/mission_object.h"
#include "town/missions/passenger.h"
#include "town/models/model_objects.h"
#include "town/templates/ground_marks.h"

namespace Town {
namespace {

using Fare = Game::Missions::MissionTakeNpcToDestination;

/// A moment to see that the passenger is in, or out, before the fare goes on.
constexpr float kPauseSeconds = 0.4f;
constexpr float kChangeSeconds = Passenger::kRunSeconds + Passenger::kHopSeconds;

FeedbackPlayer& BuildSequence(GameObject& fare, std::vector<FeedbackPlayer::Cue> cues) {
    return fare.Add<FeedbackPlayer>(kChangeSeconds + kPauseSeconds, std::move(cues));
}

/// Never 0, which would mean the bay's own heading.
float HeadingOf(Vec3 from, Vec3 to) {
    const float heading = ToEuler(LookRotation(to - from)).y;
    return heading == 0 ? 360 : heading;
}

}  // namespace

TaxiService::TaxiService(const Workshop& workshop) : _workshop(workshop), _file(workshop.assets.Load("taxi.json")) {
    for (const DataNode& stop : _file["stops"].Items()) {
        _bays[stop.AsText()] = &BuildBay(workshop.CreateAtSite(stop.AsText() + " Stop", stop), workshop, _file["bay"]);
    }
}

Fare& TaxiService::BuildFare(const DataNode& fare) const {
    Game::Objects::Parking& pickup = BayAt(fare["from"]);
    Game::Objects::Parking& dropOff = BayAt(fare["to"]);
    if (&pickup == &dropOff) fare["to"].Fail("must differ from the pick-up");
    const Vec3 from = pickup.Transform().Position();
    const Vec3 to = dropOff.Transform().Position();
    const Vec3 kerb = ReadGround(_file["passengerFromBay"]);

    GameObject& object = CreateMissionObject(_workshop, fare, {"from", "to", "passenger", "setOut"});
    // A fare that is always set out for from the same place has the way to its pick-up marked on the roads too.
    const auto setOut = fare.Find("setOut");
    Game::Objects::DestinationPoints* pickupRoute =
        setOut ? &BuildRoute(object, _workshop, _workshop.ReadPlace(*setOut), from) : nullptr;
    GameObject& figure = object.AddChild("Passenger");
    figure.Add<Game::Objects::Npc>();
    auto& passenger =
        figure.Add<Passenger>(BuildFigure(figure, _workshop.models, _workshop.models.ReadName(fare["passenger"])),
                              Passenger::Stop{from + kerb, from}, Passenger::Stop{to + kerb, to},
                              _file["aboard"].AsText() + fare["to"].AsText());
    const auto door = _workshop.Sound("door");
    FeedbackPlayer& getIn = BuildSequence(object, {{0, [&passenger] { passenger.GetIn(); }}, {kChangeSeconds, door}});
    FeedbackPlayer& getOut = BuildSequence(object, {{0, [&passenger] { passenger.GetOut(); }}, {0, door}});

    // The car is set down facing the way that it leaves, and later the way that it came, so nobody has to reverse,
    // and turned halfway out to the road: a standing car ignores a push square across it, and the way out of a bay
    // is square across the road.
    const std::vector<Vec3> way = _workshop.layout.Route(from, to);
    const float leaving = HeadingOf(from, from + Normalized(way[1] - way[0]) + Normalized(way[0] - from));
    const float arriving =
        HeadingOf(to, to + Normalized(way.back() - way[way.size() - 2]) + Normalized(way.back() - to));
    return object.Add<Fare>(
        Fare::Setup{.mission = ReadMissionSetup(fare),
                    .pickup = {.parking = pickup, .route = pickupRoute, .player = &getIn, .rotation = leaving},
                    .dropOff = {.parking = dropOff,
                                .route = &BuildRoute(object, _workshop, from, to),
                                .player = &getOut,
                                .rotation = arriving}});
}

Game::SceneList<Fare> TaxiService::BuildFares() const {
    Game::SceneList<Fare> fares;
    for (const DataNode& fare : _file["fares"].Items()) fares.push_back(&BuildFare(fare));
    return fares;
}

void TaxiService::BuildRankFare() const {
    const DataNode rank = _file["rank"];
    Fare& fare = BuildFare(rank["fare"]);
    // A bay plays its mission without activating it.
    fare.Object().SetActive(true);
    BayAt(rank["stop"]).SetMissionTakeNpcToDestination(&fare);
}

Game::Objects::Parking& TaxiService::BayAt(const DataNode& stop) const {
    const auto bay = _bays.find(stop.AsText());
    if (bay == _bays.end()) stop.Fail("must be one of the taxi stops");
    return *bay->second;
}

}  // namespace Town
