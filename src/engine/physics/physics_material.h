#pragma once

namespace Engine {

/// What a collider's surface is like. Colliders may share one, and a change counts from the next physics step.
struct PhysicsMaterial {
    /// The friction between two surfaces is the product of theirs. A collider without a material has this value.
    float dynamicFriction = 1;
};

}  // namespace Engine
