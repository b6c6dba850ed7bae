/*
 * Builds the racing hall and the races that start from it, as races.json describes them.
 * BuildRacingHall makes the pad and the countdown first, because all the races share them through
 * RaceParts. BuildRace then gives each race an inactive root of its own, holding the course, the
 * finish, the player's place and the opponents. Positions on the track go through Course, which
 * measures them from the start line, so the same grid fits a track facing any way. The finished
 * races are handed to the RacingHall component.
 */
#include "town/places/races.h"

#include <iterator>

#include "activities/racing/race.h"
#include "activities/racing/racing_hall.h"
#include "engine/tween/feedback_player.h"
#include "game/data/layers.h"
#include "game/data/tags.h"
#include "game/objects/car.h"
#include "game/vehicles/ai_skid_marks.h"
#include "game/vehicles/quenra_ai_vehicle_controller.h"
#include "game/vehicles/waypoint_progress_tracker.h"
#include "hud/action_container.h"
#include "town/scenery/race_course.h"
#include "town/screens/countdown.h"
#include "town/screens/world_widgets.h"
#include "town/templates/cars.h"
#include "town/templates/circuit.h"
#include "town/templates/ground_marks.h"
#include "town/templates/markers.h"

namespace Town {
namespace {

using Game::Racing::Race;

/// Right of the centre line and ahead of the start line. The player starts from the back.
constexpr Vec3 kOpponentSlots[] = {{-3, 0, -4}, {3, 0, -4}, {-3, 0, -10.5f}};
// Fills the fourth place of the grid, level with the third opponent and on the other side of the
// road.
constexpr Vec3 kPlayerSlot{3, 0, -10.5f};
/// The opponents keep to the side that they start on, which leaves the middle of the road for overtaking.
constexpr float kOpponentLanes[] = {-2.8f, 2.8f, -2.8f};
// As wide as the whole course, so that a car on the road cannot pass beside it.
constexpr Vec2 kFinishZone{2 * kCourseHalfWidth, 1};
constexpr float kFirstCountSeconds = 0.6f;

/// A course's corners, and the space whose origin is the start line and whose +z is the way the race goes.
struct Course {
    // The start line is at the first corner and the race heads for the second, so a track needs at
    // least two corners, at different places.
    explicit Course(const DataNode& track)
        : corners(ReadCircuit(track)), heading(LookRotation(corners[1] - corners[0])) {}

    // Turns the offset with the track's heading and gives the thing that heading too, so a z of
    // -10.5 is always 10.5 behind the line. The thing's present height is added, which keeps a car
    // at the height it was built with instead of setting it on the ground.
    void Place(Transform& thing, Vec3 fromStart) const {
        thing.SetPose(corners[0] + heading * fromStart + kUp * thing.Position().y, heading);
    }

    // Must stay declared before the heading, which is worked out from it: members are initialised
    // in the order of their declaration.
    std::vector<Vec3> corners;
    Quat heading;
};

// `slot` picks both the place on the grid and the lane, so it must be a valid index into the two
// arrays.
Quenra::QuenraAiVehicleController& BuildOpponent(GameObject& race, const Workshop& workshop, const CarDesign& design,
                                                 const Course& course, std::size_t slot) {
    GameObject& car = workshop.scene.Build(CarTemplate(workshop, design), &race);
    car.SetLayer(Game::Layers::Rival);
    // The car's first child is put on the rivals' layer as well as the car itself.
    car.Children().front()->SetLayer(Game::Layers::Rival);
    course.Place(car.Transform(), kOpponentSlots[slot]);
    for (auto* marks : car.GetAllInChildren<Quenra::AiSkidMarks>()) marks->SetEnabled(true);
    // Each opponent gets a circuit of its own over the same corners, shifted sideways to its lane.
    // The one that starts at x = 3 follows the lane at 2.8, so it hardly has to steer across on
    // setting off.
    car.Get<Game::Objects::Car>()->WaypointProgressTracker().SetCircuit(
        &BuildCircuit(race, "Lane", course.corners, kOpponentLanes[slot]));
    return *car.Get<Quenra::QuenraAiVehicleController>();
}

std::vector<Quenra::QuenraAiVehicleController*> BuildOpponents(GameObject& race, const Workshop& workshop,
                                                               const DataNode& list, const CarTuning& tuning,
                                                               const Course& course) {
    // Each opponent needs its own slot and lane, and both arrays hold three. Fewer opponents leave
    // the later slots empty.
    if (list.Items().size() > std::size(kOpponentSlots)) list.Fail("must not hold more than three");
    std::vector<Quenra::QuenraAiVehicleController*> opponents;
    for (const DataNode& opponent : list.Items()) {
        const CarDesign design{.name = "Opponent",
                               .model = workshop.models.ReadName(opponent["model"]),
                               .tuning = tuning.WithTopSpeed(ReadPositive(opponent["topSpeed"]))};
        // The size is read before the new opponent is added, so the first takes slot 0, the second
        // slot 1 and so on.
        opponents.push_back(&BuildOpponent(race, workshop, design, course, opponents.size()));
    }
    return opponents;
}

FeedbackPlayer& BuildCountdownSequence(GameObject& owner, const Workshop& workshop, const DataNode& calls) {
    Countdown& countdown = BuildCountdown(workshop.scene, workshop.theme);
    const std::vector<DataNode> texts = calls.Items();
    std::vector<FeedbackPlayer::Cue> cues;
    float time = 0;
    for (std::size_t i = 0; i < texts.size(); ++i) {
        time = kFirstCountSeconds + static_cast<float>(i);
        cues.push_back({time, [&countdown, text = texts[i].AsText()] { countdown.Show(text); }});
        cues.push_back({time, workshop.Sound(i + 1 == texts.size() ? "go" : "countdown")});
    }
    // After the loop `time` is that of the last call, so the sequence is as long as the wait for
    // it. With no calls it is 0.
    return owner.Add<FeedbackPlayer>(time, std::move(cues));
}

/// What all the races have in common.
struct RaceParts {
    DataNode tracks;
    CarTuning opponentTuning;
    /// The hall's, which is put away during a race.
    GameObject& pad;
    FeedbackPlayer& countdown;
};

// A race names its track, so several can run on the same one, though each builds its own course
// and finish under its root.
Race& BuildRace(const Workshop& workshop, const DataNode& race, const RaceParts& shared) {
    GameObject& root = workshop.scene.Create(race["name"].AsText());
    // Done before the parts are added, so that the course and its cars are not left standing in
    // the town once the hall is built.
    root.SetActive(false);
    const Course course(shared.tracks[race["track"].AsText()]);
    BuildRaceCourse(root, workshop.models, course.corners);
    GameObject& finish = root.AddChild("Finish");
    course.Place(finish.Transform(), -kForward * kFinishBehindStart);
    AddZone(finish, Game::Layers::FinishLine, kFinishZone, Game::Tags::Finish);
    Transform& playerPoint = root.AddChild("PlayerPoint").Transform();
    course.Place(playerPoint, kPlayerSlot);

    return root.Add<Race>(
        Race::Setup{.collectionType = ReadCurrency(race["currency"]),
                    .winAmount = ReadAmount(race["win"]),
                    .loseAmount = ReadAmount(race["lose"]),
                    .playerPoint = playerPoint,
                    .aiCars = BuildOpponents(root, workshop, race["opponents"], shared.opponentTuning, course),
                    .objectsToDisable = {&shared.pad},
                    .countDownPlayer = shared.countdown});
}

}  // namespace

Game::Racing::RacingHall& BuildRacingHall(const Workshop& workshop, const DataNode& hall) {
    const DataNode file = workshop.assets.Load("races.json");
    CarTuning tuning = CarTuning::Read(workshop.assets.Load("vehicles.json"), file["opponentTuning"].AsText());
    // Replaces the weight that came with the tuning, and so applies to the opponents of all the
    // races; only the top speed is set for each opponent.
    tuning.weight = ReadPositive(file["opponentWeight"]);
    GameObject& site = workshop.CreateAtSite("RacingHall", hall["site"]);
    GameObject& front = site.AddChild("Front", ReadGround(hall["pad"]));
    auto& pad = BuildPad(front, workshop.theme, {.caption = hall["caption"].AsText(), .icon = "race"});
    pad.SetFirstText(hall["price"].AsText());
    // Built once for all the races, each of which keeps a reference to this player.
    FeedbackPlayer& countdown = BuildCountdownSequence(site, workshop, file["countdown"]);

    const RaceParts shared{file["tracks"], tuning, pad.Object(), countdown};
    std::vector<Race*> races;
    for (const DataNode& race : file["races"].Items()) {
        races.push_back(&BuildRace(workshop, race, shared));
    }
    return site.Add<Game::Racing::RacingHall>(Game::Racing::RacingHall::Setup{
        BuildDestinationArrow(front, workshop.models), BuildBay(site, workshop, hall["bay"]), pad, std::move(races)});
}

}  // namespace Town
