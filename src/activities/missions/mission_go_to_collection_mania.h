#pragma once

#include "activities/missions/mission.h"

namespace Game::Missions {

/// Leads the player to the collection station, and ends when its shower starts. A player who found the station
/// earlier is not made to sit out its cool-down.
class MissionGoToCollectionMania final : public Mission {
public:
    MissionGoToCollectionMania(const Mission::Setup& mission, Collection::CollectionMania& collectionMania)
        : Mission(mission), _collectionMania(collectionMania) {}

    void Play() override;

private:
    Collection::CollectionMania& _collectionMania;
};

}  // namespace Game::Missions
