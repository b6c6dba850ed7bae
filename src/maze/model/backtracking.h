#pragma once

#include <vector>

#include "maze/model/draw.h"
#include "maze/model/grid_size.h"
#include "maze/model/neighbours.h"

namespace Maze {

/// The randomised depth-first walk that carves a maze of any cell shape, from the start cell until nothing unvisited
/// is in reach. `unvisitedAround(id)` gives Neighbours; `enter(from, to)` opens the wall and marks `to` visited.
template <class UnvisitedAround, class Enter>
void CarveByBackTrack(const Draw& draw, UnvisitedAround unvisitedAround, Enter enter) {
    std::vector<int> points_to_return;
    int current = kStartCell;
    while (true) {
        const Neighbours choices = unvisitedAround(current);
        if (choices.empty()) {
            if (points_to_return.empty()) return;
            current = points_to_return.back();
            points_to_return.pop_back();
            continue;
        }
        if (choices.size() > 1) points_to_return.push_back(current);
        // A lone choice still costs a draw: skipping it would change every seeded maze.
        const int next = choices[draw(0, choices.size())];
        enter(current, next);
        current = next;
    }
}

}  // namespace Maze
