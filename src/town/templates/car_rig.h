#pragma once

#include <memory>
#include <vector>

#include "engine/scene/game_object.h"
#include "game/vehicles/ai_skid_marks.h"
#include "game/vehicles/skid_marks.h"
#include "game/vehicles/waypoint_progress_tracker.h"
#include "town/models/model.h"
#include "town/sounds/sound_bank.h"
#include "town/templates/car_tuning.h"

namespace Town {

/// The height of a car's root above the ground that it stands on.
inline constexpr float kCarRideHeight = 0.6f;

/// What a Car needs of its machinery.
struct CarRig {
    Quenra::QuenraVehicleController& controller;
    Quenra::QuenraAiVehicleController& aiController;
    Quenra::WaypointProgressTracker& tracker;
    std::vector<Quenra::SkidMarks*> skidMarks;
    std::vector<Quenra::AiSkidMarks*> aiSkidMarks;
    std::shared_ptr<PhysicsMaterial> frictionMaterial;
};

/// Makes a parked car of `root`, which must have no children yet, and lifts it to its ride height.
///
/// The root gets the body, the tag "Car" and the box that meets walls and zones. Its first child is the sphere, which
/// meets only the ground. Those two are put on the layer Car. Both bodies start kinematic, and both controllers and
/// the tracker off.
CarRig BuildCarRig(GameObject& root, const CarTuning& tuning, const CarLook& look, const SoundBank& sounds);

}  // namespace Town
