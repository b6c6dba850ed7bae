#pragma once

#include "engine/scene/scene.h"
#include "town/models/model_library.h"
#include "town/scenery/layout.h"
#include "town/scenery/plan.h"

namespace Town {

class PlanLibrary;

/// The whole town as its plans draw it, before its corners are slanted.
Plan PlanTown(const Layout& layout, PlanLibrary& plans);

/// Builds all that never moves: the ground, the streets, what stands on the lots, and the country around the town.
/// The ground's collider is on the Driveable layer with its top at y = 0, and the walls are on the Default layer.
GameObject& BuildScenery(Scene& scene, const Layout& layout, ModelLibrary& models, const Assets& assets);

}  // namespace Town
