#include "activities/missions/mission_go_to_collection_mania.h"

#include "engine/reactive/scheduler.h"
#include "hud/arrow_view.h"
#include "progression/collection/collection_mania.h"

namespace Game::Missions {

void MissionGoToCollectionMania::Play() {
    Mission::Play();
    _arrowView->SetDestination(&_collectionMania.DestinationArrow());
    const auto finish = [this] {
        if (!IsUnderWay()) return;
        _arrowView->SetDestination(nullptr);
        Completed();
    };
    _collectionMania.OnActivate().First().Subscribe(*this, finish);
    // After a restart the station only knows its state once it has started.
    Timers().NextFrame().Subscribe(*this, [this, finish] {
        if (!_collectionMania.IsReady()) finish();
    });
}

}  // namespace Game::Missions
