/*
 * Hides each stop's arrow once it is reached, apart from the goal's.
 */
#include "game/objects/destination_points.h"

#include "game/objects/destination_arrow.h"
#include "game/objects/destination_point.h"

namespace Game::Objects {

void DestinationPoints::Start() {
    for (DestinationPoint* point : _points) {
        // Compared by pointer, so the last entry keeps its arrow.
        if (point == _points.back()) continue;
        point->OnReached().Subscribe(*this, [point] { point->DestinationArrow().SetActive(false); });
    }
}

}  // namespace Game::Objects
