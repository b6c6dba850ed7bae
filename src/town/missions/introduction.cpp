/*
 * Builds the six missions of the introduction and returns them as one ordered list.
 * BuildIntroduction loads the data once and hands each mission its own node, leaving the fares to
 * the taxi service. The helpers that decorate a mission return it again, so that they nest inside
 * the list. Callbacks run long after building, so they refer to components in the scene and not to
 * locals of the builders.
 */
#include "town/missions/introduction.h"

#include "activities/drivers/school.h"
#include "activities/missions/mission1.h"
#include "activities/missions/mission6.h"
#include "activities/missions/mission_go_to_collection_mania.h"
#include "activities/missions/mission_go_to_racing.h"
#include "activities/missions/mission_take_npc_to_destination.h"
#include "activities/racing/racing_hall.h"
#include "engine/render/particle_system.h"
#include "engine/tween/feedback_player.h"
#include "game/objects/car_mall.h"
#include "game/objects/house.h"
#include "game/objects/parking.h"
#include "town/missions/mission_object.h"
#include "town/missions/payment_burst.h"
#include "town/missions/remark.h"
#include "town/missions/send_off.h"
#include "town/templates/confetti.h"
#include "town/templates/ground_marks.h"
#include "town/templates/markers.h"

namespace Town {
namespace {

using namespace Game::Missions;

constexpr float kOpeningSeconds = 1.5f;
constexpr float kHouseWarmingSeconds = 1.5f;
constexpr Vec3 kOverDriver{0, 1.8f, 0};
/// A toast would hide the hired car as it leaves its garage.
constexpr float kWatchFirstLapSeconds = 2;
constexpr float kSendOffLineSeconds = 4.5f;

/// Every level of the house is greeted, so the confetti belongs to the house and not to the mission.
void CelebrateBuilding(const Workshop& workshop, Game::Objects::House& house) {
    ParticleSystem& confetti = BuildConfetti(house.Object(), workshop.theme, kUp * 4.0f);
    house.OnBought().Subscribe(house, [&confetti, fanfare = workshop.Sound("build")] {
        confetti.Play();
        fanfare();
    });
}

/// A mission that ends on no result panel of its own shows its reward as it is paid.
Mission& WithPaymentBurst(Mission& mission) {
    mission.Object().Add<PaymentBurst>(mission);
    return mission;
}

Mission& BuildFirstCarAndHouse(const Workshop& workshop, const DataNode& mission, const IntroductionPlaces& places) {
    // Fields beyond the common ones must be named here, or CreateMissionObject refuses the
    // mission's data.
    GameObject& object = CreateMissionObject(workshop, mission, {"built"});
    // The mall must have at least one parking bay, and the route to the house starts from the
    // first.
    const Vec3 firstBay = places.mall.carMall.Parkings().front()->Transform().Position();
    // With no cues the opening is a bare wait of 1.5 seconds.
    const std::vector<FeedbackPlayer::Cue> pause;
    CelebrateBuilding(workshop, places.home.house);
    const Remark& built = object.Add<Remark>(mission["built"].AsText());
    // Said at second 0 of the 1.5-second house warming. The cue keeps a reference to `built`,
    // which lives on the same object as the player that runs it.
    const std::vector<FeedbackPlayer::Cue> warming{{0, [&built] { built.Say(); }}};
    auto& firstMission = object.Add<Mission1>(
        Mission1::Setup{.mission = ReadMissionSetup(mission),
                        .startPlayer = object.Add<FeedbackPlayer>(kOpeningSeconds, pause),
                        .carBuyingContainer = places.mall.firstStand,
                        .points = BuildRoute(object, workshop, firstBay, places.home.entrance),
                        .house = places.home.house,
                        .houseBoughtPlayer = object.Add<FeedbackPlayer>(kHouseWarmingSeconds, warming),
                        .carMall = places.mall.carMall});
    return WithPaymentBurst(firstMission);
}

Mission& BuildHiring(const Workshop& workshop, const DataNode& mission, const IntroductionPlaces& places) {
    GameObject& object = CreateMissionObject(workshop, mission, {"hired"});
    const Vec3 school = places.school.bay.Transform().Position();
    GameObject& marker = object.AddChild("DriverMarker");
    auto& driverMarker = marker.Add<Game::Objects::ObjectWithDestinationArrow>(
        BuildDestinationArrow(marker, workshop.models, kOverDriver));
    // The hired driver gets the first garage, so the home must have at least one.
    auto& hiring = object.Add<Mission6>(
        Mission6::Setup{.mission = ReadMissionSetup(mission),
                        .homeDestinationPoints = BuildRoute(object, workshop, school, places.home.entrance),
                        .parking = places.school.bay,
                        .driverGarage = *places.home.garages.front(),
                        .school = places.school.school,
                        .driverMarker = driverMarker});
    // The school hires for the rest of the game, and only this first hire needs telling what comes next.
    const Remark& hired = object.Add<Remark>(mission["hired"].AsText());
    // Subscribed only after the mission has been added, as the callback asks it whether it is
    // under way.
    places.school.school.OnHired().Subscribe(hired, [&hired, &hiring] {
        if (hiring.IsUnderWay()) hired.Say();
    });
    return WithPaymentBurst(hiring);
}

/// No arrow follows the last mission, which takes the player's only car, so a few toasts say what to do next.
Mission& WithSendOff(Mission& last, const DataNode& texts) {
    // Created by the scene and not as a child of the mission, so its lines don't depend on whether
    // the mission's object stays active.
    GameObject& sendOff = last.Scene().Create("SendOff");
    // Shut before the component is added, since SendOff starts its timer as soon as it is enabled.
    sendOff.SetActive(false);
    std::vector<std::string> lines;
    for (const DataNode& text : texts.Items()) lines.push_back(text.AsText());
    // With a free player the first line comes 2 seconds after the mission completes and the second
    // 4.5 seconds later, at 6.5.
    sendOff.Add<SendOff>(SendOff::Setup{
        .lines = std::move(lines), .firstSeconds = kWatchFirstLapSeconds, .betweenSeconds = kSendOffLineSeconds});
    last.OnComplete().Subscribe(sendOff, [&sendOff] { sendOff.SetActive(true); });
    return last;
}

}  // namespace

Game::SceneList<Mission> BuildIntroduction(const Workshop& workshop, const IntroductionPlaces& places) {
    const DataNode file = workshop.assets.Load("introduction.json");
    const DataNode race = file["firstRace"];
    const DataNode station = file["station"];
    // The two fares are the only ones without a payment burst. Hiring gets its burst inside
    // BuildHiring, before the send-off is attached.
    return {&BuildFirstCarAndHouse(workshop, file["firstCarAndHouse"], places),
            &places.taxis.BuildFare(file["firstFare"]),
            &WithPaymentBurst(
                CreateMissionObject(workshop, race)
                    .Add<MissionGoToRacing>(ReadMissionSetup(race), places.racingHall.Parking(), places.racingHall)),
            &places.taxis.BuildFare(file["secondFare"]),
            &WithPaymentBurst(CreateMissionObject(workshop, station)
                                  .Add<MissionGoToCollectionMania>(ReadMissionSetup(station), places.station)),
            &WithSendOff(BuildHiring(workshop, file["hiring"], places), file["sendOff"])};
}

}  // namespace Town
