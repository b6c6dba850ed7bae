/*
 * Finds components in a scene and picks the closest: AllActive gathers them from the roots down,
 * and NearestTo measures from a point to each one's position. The pointers are borrowed from the
 * scene.
 */
#pragma once

#include <vector>

#include "engine/scene/scene.h"

inline Engine::Vec3 PlaceOf(const Engine::Component& thing) {
    return thing.Transform().Position();
}

/// Every T on an active object.
template <class T>
std::vector<T*> AllActive(const Engine::Scene& scene) {
    std::vector<T*> found;
    for (const auto& root : scene.Roots()) {
        // An inactive root hides everything below it, so its whole tree is skipped.
        if (!root->IsActive()) continue;
        const std::vector<T*> below = root->GetAllInChildren<T>(Engine::Search::ActiveOnly);
        found.insert(found.end(), below.begin(), below.end());
    }
    return found;
}

/// Null if there are no candidates.
template <class T>
T* NearestTo(Engine::Vec3 point, const std::vector<T*>& candidates) {
    const auto distance = [point](const T* each) { return glm::distance(PlaceOf(*each), point); };
    T* nearest = nullptr;
    for (T* each : candidates) {
        // Of two equally near, the earlier one stays.
        if (!nearest || distance(each) < distance(nearest)) nearest = each;
    }
    return nearest;
}
