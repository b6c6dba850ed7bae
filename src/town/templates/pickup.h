#pragma once

#include <cstdint>

#include "engine/scene/scene.h"
#include "game/forward.h"
#include "town/models/model_library.h"

namespace Town {

/// What a pick-up gives when it is taken, and how it lies on the ground.
struct PickupKind {
    CollectionType type;
    std::int64_t amount = 1;
    /// Of the model. The zone keeps its size.
    float scale = 1;
    /// A treasure, which stands in a pool of light.
    bool availableOnce = false;
};

/// Reads a kind that can lie on the ground, which is any but a car or a driver.
CollectionType ReadPickupType(const DataNode& node);

/// Builds a pick-up on the ground at `parent`'s local (x, z). It hovers, turns, pops when taken, and can be copied.
GameObject& LayPickup(GameObject& parent, ModelLibrary& models, const PickupKind& kind, Vec2 place);

}  // namespace Town
