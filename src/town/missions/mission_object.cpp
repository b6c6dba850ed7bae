/*
 * Turns a mission's designer data into its common setup and its scene object. CreateMissionObject
 * checks the fields first, then makes the object, shuts it and adds briefing and hints; the caller
 * adds the mission component afterwards.
 */
#include "town/missions/mission_object.h"

#include "hud/info_trigger.h"
#include "town/missions/briefing.h"
#include "town/missions/one_off_hint.h"
#include "town/templates/ground_marks.h"

namespace Town {
namespace {

constexpr float kBriefingPauseSeconds = 0.3f;
constexpr std::string_view kFields[] = {"name", "reward", "currency", "delay", "completeDelay", "briefing", "hints"};

// Delays are optional, and a missing key gives 0.
int ReadSeconds(const DataNode& mission, std::string_view key) {
    const std::optional<DataNode> seconds = mission.Find(key);
    return seconds ? seconds->AsPositiveInt() : 0;
}

}  // namespace

Game::Missions::Mission::Setup ReadMissionSetup(const DataNode& mission) {
    return {.delay = ReadSeconds(mission, "delay"),
            .completeDelay = ReadSeconds(mission, "completeDelay"),
            .rewardAmount = ReadAmount(mission["reward"]),
            .rewardType = ReadCurrency(mission["currency"])};
}

GameObject& CreateMissionObject(const Workshop& workshop, const DataNode& mission,
                                const std::vector<std::string_view>& ownFields) {
    RefuseOtherFields(mission, "mission", ownFields, kFields);
    GameObject& object = workshop.scene.Create(mission["name"].AsText());
    object.SetActive(false);
    if (const auto briefing = mission.Find("briefing")) {
        // The briefing comes 0.3 seconds after the mission's own delay: a delay of 2 gives 2.3,
        // and none gives 0.3.
        object.Add<Briefing>(briefing->AsText(), ReadSeconds(mission, "delay") + kBriefingPauseSeconds);
    }
    if (const auto hints = mission.Find("hints")) BuildHints(object, workshop, *hints);
    // Runs before the caller adds anything of its own, so it reaches only the hint zones built by
    // now.
    for (auto* hint : object.GetAllInChildren<Game::Triggers::InfoTrigger>()) hint->Object().Add<OneOffHint>();
    return object;
}

}  // namespace Town
