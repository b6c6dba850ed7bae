/*
 * Builds the bonus missions from their JSON file, each as a scene object with its gameplay
 * component. An entry with "cells" becomes a maze in the shared garden, and one without becomes a
 * coin field on the shared ground. Both kinds check that their grid fits before creating the
 * object, then take the start point, start sound and car flag from ReadBonusSetup.
 */
#include "town/missions/bonus_missions.h"

#include "activities/missions/collection_bonus_mission.h"
#include "activities/missions/maze_bonus_mission.h"
#include "engine/tween/feedback_player.h"
#include "town/missions/applause.h"
#include "town/missions/hedge_garden.h"
#include "town/missions/mission_object.h"

namespace Town {
namespace {

using Game::Missions::BonusMission;
using Game::Missions::CollectionBonusMission;
using Game::Missions::MazeBonusMission;

constexpr float kStartSoundSeconds = 0.5f;

// Adds the start point and the start sound to `object`, so the mission's object has to exist
// before its setup can be read.
BonusMission::Setup ReadBonusSetup(const Workshop& workshop, GameObject& object, const DataNode& mission, Vec3 start) {
    const std::optional<DataNode> byCar = mission.Find("byCar");
    const std::vector<FeedbackPlayer::Cue> cues{{0, workshop.Sound("go")}};
    // A missing byCar counts as false.
    return {.mission = ReadMissionSetup(mission),
            .startPoint = object.AddChild("StartPoint", start).Transform(),
            .startPlayer = &object.Add<FeedbackPlayer>(kStartSoundSeconds, cues),
            .carMission = byCar && byCar->AsBool()};
}

/// Columns and rows, as a [columns, rows] field gives them.
glm::ivec2 ReadGridSize(const DataNode& size) {
    const std::vector<DataNode> counts = size.Items();
    if (counts.size() != 2) size.Fail("must be [columns, rows]");
    return {counts[0].AsPositiveInt(), counts[1].AsPositiveInt()};
}

/// The pick-ups are centred on the ground's place, and the player starts south of them, facing north.
BonusMission& BuildCoinField(const Workshop& workshop, const DataNode& ground, const DataNode& mission) {
    constexpr float kSpacing = CollectionBonusMission::kSpacing;
    // Between n pick-ups lie n - 1 gaps, so 5 columns and 3 rows span 4 by 2 spacings.
    const Vec2 span = Vec2(ReadGridSize(mission["coins"]) - 1) * kSpacing;
    if (glm::any(glm::greaterThan(span, ground["room"].AsVec2()))) mission["coins"].Fail("must fit on the field");
    const Vec3 centre = workshop.ReadPlace(ground);
    const Vec3 toFirst(-span.x / 2, 0, span.y / 2);
    // Half a spacing beyond the last pick-up on both axes. With a spacing of 2, a span of 8 by 4
    // and the centre at the origin, the first corner is (-4, 0, 2), the last pick-up (4, 0, -2)
    // and this point (5, 0, -3).
    const Vec3 pastLast = centre - toFirst + Vec3(kSpacing / 2, 0, -kSpacing / 2);
    // runUp counts from the nearest row, not from the centre: a depth of 4 and a runUp of 6 put
    // the start 8 from the centre.
    const Vec3 start = centre - kForward * (span.y / 2 + ground["runUp"].AsFloat());

    GameObject& object = CreateMissionObject(workshop, mission, {"coins", "byCar"});
    auto& field = object.Add<CollectionBonusMission>(
        CollectionBonusMission::Setup{.bonus = ReadBonusSetup(workshop, object, mission, start),
                                      .points = {&object.AddChild("FirstCorner", centre + toFirst).Transform(),
                                                 &object.AddChild("LastCorner", pastLast).Transform()}});
    object.Add<Applause>(field, ground["applause"].AsText());
    return field;
}

// The garden hangs floor, hedges and finish on the mission's object, so they appear and vanish
// with it. Columns are the width and rows the height, in the order that Fits and FloorMesh use
// too.
BonusMission& BuildMaze(const Workshop& workshop, const HedgeGarden& garden, const DataNode& mission) {
    const glm::ivec2 cells = ReadGridSize(mission["cells"]);
    if (!garden.Fits(cells)) mission["cells"].Fail("must fit in the garden");

    GameObject& object = CreateMissionObject(workshop, mission, {"cells"});
    const BonusMission::Setup bonus = ReadBonusSetup(workshop, object, mission, garden.Centre());
    // The currency is known only once the setup has been read, so this check comes after the
    // object is created.
    if (bonus.mission.rewardType != CollectionType::Cash) {
        mission["currency"].Fail("must be Cash, which is what the result panel shows");
    }
    return object.Add<MazeBonusMission>(MazeBonusMission::Setup{.bonus = bonus,
                                                                .generateMaze = garden.BuildMaze(object, cells),
                                                                .finish = garden.BuildFinish(object),
                                                                .width = cells.x,
                                                                .height = cells.y});
}

}  // namespace

Game::SceneList<BonusMission> BuildBonusMissions(const Workshop& workshop) {
    const DataNode file = workshop.assets.Load("bonus_missions.json");
    // Needed only during the build: the missions keep the scene objects that it makes, not the
    // garden itself.
    const HedgeGarden garden(workshop, file["garden"]);
    Game::SceneList<BonusMission> missions;
    for (const DataNode& mission : file["missions"].Items()) {
        missions.push_back(mission.Find("cells") ? &BuildMaze(workshop, garden, mission)
                                                 : &BuildCoinField(workshop, file["field"], mission));
    }
    return missions;
}

}  // namespace Town
