#pragma once

#include <optional>
#include <vector>

#include "town/models/model_library.h"

namespace Town {

/// A kind of ground, such as lawn or paving, from assets/town/surfaces.json.
struct Surface {
    static Surface Read(const DataNode& entry, ModelLibrary& models);

    /// Roughly: a patch of ground stretches its tiles so that a whole number of them fit.
    Vec2 tileSize;
    /// The tiles take turns through these, like a chessboard, unless they are shuffled.
    std::vector<Color> colors;
    bool isShuffled = false;
    /// Of the lines between the tiles.
    std::optional<Color> jointColor;
    /// Small things strewn over it, one to each `areaPerSprinkle` square metres.
    std::vector<SharedMesh> sprinkles;
    float areaPerSprinkle = 0;
};

/// The models that a field names, as one text or as a list.
std::vector<const Model*> ReadModels(const DataNode& names, ModelLibrary& models);

}  // namespace Town
