#pragma once

#include <gmock/gmock.h>

#include "engine/core/math.h"

/// Matches a position by its place on the ground.
MATCHER_P2(IsWithin, metres, place, "") {
    const Engine::Vec3 position = arg;
    *result_listener << "at " << position.x << ", " << position.z << " and not " << place.x << ", " << place.z;
    return glm::distance(Engine::Vec2(position.x, position.z), Engine::Vec2(place.x, place.z)) <= metres;
}

inline auto IsAt(Engine::Vec3 place) {
    return IsWithin(0.1f, place);
}

/// Matches a thing that faces so many degrees east of north.
MATCHER_P(Faces, degrees, "") {
    const Engine::Vec3 wanted = Engine::AngleAxis(static_cast<float>(degrees), Engine::kUp) * Engine::kForward;
    return glm::dot(arg->Transform().Forward(), wanted) > 0.999f;
}
