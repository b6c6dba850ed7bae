#pragma once

#include <map>
#include <string>
#include <vector>

#include "engine/core/data_node.h"
#include "foundation/namespaces.h"

namespace Town {

/// One placed copy of a shape, in the model's own space.
struct ShapeCopy {
    Mat4 transform;
    /// Counts through "repeat" and "around". A mirror image has the index of its original.
    int index = 0;
};

/// Yaws by name, which an include gives to the shapes of the model that it includes.
using NamedTurns = std::map<std::string, float, std::less<>>;

/// Where a shape of a model file goes: by its "scale", "face", "turn", "at", "repeat", "around" and "mirror". A "turn"
/// may name one of `turns`.
std::vector<ShapeCopy> PlaceCopies(const DataNode& shape, const NamedTurns& turns = {});

}  // namespace Town
