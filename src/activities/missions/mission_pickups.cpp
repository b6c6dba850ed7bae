/*
 * Keeps a handle to each pick-up copied into the world, so that a mission can remove them
 * together. A free function narrows a list of templates by type.
 */
#include "activities/missions/mission_pickups.h"

#include <utility>

#include "engine/scene/scene.h"
#include "progression/collection/collection_object.h"

namespace Game::Missions {

using Collection::CollectionObject;

CollectionObject& MissionPickups::Add(const CollectionObject& original, Vec3 position, GameObject& mission,
                                      Container& container) {
    CollectionObject& pickup = mission.Scene().Instantiate(original, container, {&mission, position, kNoRotation});
    _objects.emplace_back(&pickup.Object());
    return pickup;
}

void MissionPickups::Clear() {
    // The list is emptied before the first object is destroyed, so Count already gives 0 to code
    // that runs during the destruction.
    for (GameObject* object : std::exchange(_objects, {})) {
        // An entry whose object is gone already is skipped.
        if (object) object->Scene().DestroyImmediate(*object);
    }
}

SceneList<CollectionObject> PickupsOtherThan(const SceneList<CollectionObject>& templates, CollectionType first,
                                             CollectionType second) {
    // The caller's list stays as it is; only this copy is thinned out.
    SceneList<CollectionObject> others = templates;
    std::erase_if(others,
                  [=](const CollectionObject* each) { return each->Type() == first || each->Type() == second; });
    return others;
}

}  // namespace Game::Missions
