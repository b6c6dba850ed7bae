/*
 * Hands out points in list order and remembers the taken ones by index, so that a freed index
 * makes its point available again.
 */
#include "game/objects/position_points.h"

#include <algorithm>
#include <utility>

#include "foundation/extensions/array_extensions.h"

namespace Game::Objects {

Transform* PositionPoints::GetFreePoint() {
    for (int index = 0; std::cmp_less(index, _points.size()); ++index) {
        if (std::ranges::count(_busyPoints, index) > 0) continue;
        SetIndexBusy(index);
        return _points[index];
    }
    return nullptr;
}

void PositionPoints::SetIndexFree(int index) {
    const auto busy = std::ranges::find(_busyPoints, index);
    // Removes a single entry: an index marked busy twice must be freed twice, and one that is not
    // busy is ignored.
    if (busy != _busyPoints.end()) _busyPoints.erase(busy);
}

void PositionPoints::SetIndexFree(const Engine::Transform& point) {
    SetIndexFree(
        Extensions::ArrayExtensions::FindIndex(_points, [&](Engine::Transform* each) { return each == &point; }));
}

}  // namespace Game::Objects
