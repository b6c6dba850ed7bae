#pragma once

#include <vector>

#include "engine/scene/game_object.h"
#include "game/forward.h"

namespace Game::Missions {

/// The pick-ups that a mission has laid out for one run.
class MissionPickups {
public:
    /// Copies a template to a place in the world, as a child of the mission's object.
    Collection::CollectionObject& Add(const Collection::CollectionObject& original, Vec3 position, GameObject& mission,
                                      Container& container);
    /// Destroys them at once, so that none can still be taken in this frame.
    void Clear();
    int Count() const { return static_cast<int>(_objects.size()); }

private:
    std::vector<Handle<GameObject>> _objects;
};

/// The pick-up templates that are of neither type.
SceneList<Collection::CollectionObject> PickupsOtherThan(const SceneList<Collection::CollectionObject>& templates,
                                                         CollectionType first, CollectionType second);

}  // namespace Game::Missions
