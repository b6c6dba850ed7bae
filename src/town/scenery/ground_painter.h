#pragma once

#include <span>

#include "town/scenery/chunked_meshes.h"
#include "town/scenery/plan.h"

namespace Town {

/// Tiles what shows of each patch. What a later patch covers is cut away rather than drawn over, so the ground is one
/// level layer that cannot flicker and costs each pixel once.
void PaintGround(std::span<const Plan::Patch> patches, ChunkedMeshes& meshes);

}  // namespace Town
