#pragma once

#include <span>

#include "engine/scene/game_object.h"
#include "town/models/model_library.h"

namespace Town {

/// From a course's centre line to the barriers on either side.
inline constexpr float kCourseHalfWidth = 7;
/// How far behind the start line the barrier across the road and the finish line are.
inline constexpr float kCrossBarrierBehindStart = 18, kFinishBehindStart = 45;

/// Closes the streets of a circuit with barriers, and adds its arrows, its grid and its two gantries, all under
/// `parent`, which must stand at the origin. `corners` are in driving order: the first is the start line, in the middle
/// of a straight, and the others are the junctions where the course turns.
void BuildRaceCourse(GameObject& parent, ModelLibrary& models, std::span<const Vec3> corners);

}  // namespace Town
