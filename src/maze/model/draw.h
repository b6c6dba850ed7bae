#pragma once

#include <functional>

#include "engine/core/random.h"
#include "maze/model/seeded_random.h"

namespace Maze {

/// Draws an integer in [min, maxExclusive).
using Draw = std::function<int(int min, int maxExclusive)>;

/// Draws from `seeded` when `useSeed` is set and from the game's source otherwise. Both must outlive the result.
inline Draw DrawFrom(bool useSeed, SeededRandom& seeded, Engine::Random& shared) {
    return [useSeed, &seeded, &shared](int min, int maxExclusive) {
        return useSeed ? seeded.Range(min, maxExclusive) : shared.Range(min, maxExclusive);
    };
}

}  // namespace Maze
