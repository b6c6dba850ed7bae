/*
 * Lays out pickups from one data file for two uses. BuildPickupTemplates makes inactive ones for
 * missions to copy, while BuildTownPickups sets out trails, rings and treasures under a single
 * object. Trails and rings share LayPattern and differ only in the function that places the i-th
 * pickup; treasures are placed one by one and carry names.
 */
#include "town/places/pickups.h"

#include <functional>
#include <set>

#include "progression/collection/collection_object.h"
#include "progression/collection/environment_collectibles.h"
#include "town/templates/pickup.h"

namespace Town {
namespace {

using namespace Game::Collection;

constexpr std::string_view kFile = "progression/pickups.json";
/// Large enough to be made out from a car.
constexpr float kTownScale = 1.4f;
constexpr float kTreasureScale = 1.9f;

/// Lays a pattern's kinds in turn, the i-th of n at `placeOf(i, n)`.
void LayPattern(GameObject& town, ModelLibrary& models, const DataNode& pattern, const DataNode& amounts,
                const std::function<Vec2(float, float)>& placeOf) {
    // The kinds repeat until the count is reached: five pickups of two kinds take the kinds 0, 1,
    // 0, 1, 0.
    const std::vector<DataNode> kinds = ReadSome(pattern["kinds"]);
    GameObject& group = town.AddChild(pattern["name"].AsText());
    const int count = pattern["count"].AsPositiveInt();
    for (int i = 0; i < count; ++i) {
        const CollectionType type = ReadPickupType(kinds[i % kinds.size()]);
        // The amount is looked up by kind, so a pattern cannot set its own. Index and count go
        // over as floats, which spares the placing functions integer division.
        LayPickup(group, models, {type, amounts[NameOf(type)].AsPositiveInt(), kTownScale},
                  placeOf(static_cast<float>(i), static_cast<float>(count)));
    }
}

void LayTreasures(GameObject& town, ModelLibrary& models, const DataNode& list) {
    GameObject& group = town.AddChild("Treasure");
    std::set<std::string> names;
    for (const DataNode& node : list.Items()) {
        // The name is what a save remembers a treasure by.
        const std::string name = node["name"].AsText();
        if (!names.insert(name).second) node["name"].Fail("is used twice");
        // A treasure states its own amount, unlike the pickups in patterns, which take theirs from
        // the table of amounts.
        const PickupKind kind{ReadPickupType(node["kind"]), node["amount"].AsPositiveInt(), kTreasureScale, true};
        LayPickup(group, models, kind, node["at"].AsVec2()).SetName(name);
    }
}

}  // namespace

// The amounts come from a table of their own, apart from that of the town's pickups. A kind listed
// twice is built twice, giving two separate templates.
Game::SceneList<CollectionObject> BuildPickupTemplates(GameObject& parent, const Workshop& workshop) {
    const DataNode file = workshop.assets.Load(kFile);
    const DataNode amounts = file["missionAmounts"];
    Game::SceneList<CollectionObject> templates;
    // Missions pick among these at random, so a kind that is listed more often turns up more often.
    for (const DataNode& kind : file["missionKinds"].Items()) {
        const CollectionType type = ReadPickupType(kind);
        GameObject& pickup = LayPickup(parent, workshop.models, {type, amounts[NameOf(type)].AsPositiveInt()}, {});
        pickup.SetActive(false);
        templates.push_back(pickup.Get<CollectionObject>());
    }
    return templates;
}

void BuildTownPickups(GameObject& parent, const Workshop& workshop) {
    const DataNode file = workshop.assets.Load(kFile);
    GameObject& town = parent.AddChild("TownPickups");
    town.Add<EnvironmentCollectibles>();

    for (const DataNode& trail : file["trails"].Items()) {
        LayPattern(town, workshop.models, trail, file["amounts"], [&](float i, float count) {
            // Dividing by count - 1 puts the last pickup right on the trail's end: five lie at 0,
            // 0.25, 0.5, 0.75 and 1. The max keeps a single pickup from dividing 0 by 0 and leaves
            // it at the start.
            return Lerp(trail["from"].AsVec2(), trail["to"].AsVec2(), i / std::max(count - 1, 1.0f));
        });
    }
    for (const DataNode& ring : file["rings"].Items()) {
        LayPattern(town, workshop.models, ring, file["amounts"], [&](float i, float count) {
            // Divides by the full count, since a ring closes: four pickups stand at 0, 90, 180 and
            // 270 degrees, and a fifth step would land on the first. Angle 0 points along the
            // second axis and grows towards the first.
            const float angle = glm::radians(360 * i / count);
            return ring["centre"].AsVec2() + ring["radius"].AsFloat() * Vec2(std::sin(angle), std::cos(angle));
        });
    }
    LayTreasures(town, workshop.models, file["treasures"]);
}

}  // namespace Town
