/*
 * Plays the particle burst that belongs to a kind of reward at a given place.
 */
#include "progression/collection/burst_animation.h"

#include <algorithm>

#include "engine/render/particle_system.h"

namespace Game::Collection {

void BurstAnimation::Play(Vec3 position) {
    // The move comes first, so that the particles start from the new place.
    Transform().SetPosition(position);
    _particleSystem.Play();
}

void PlayBurst(const SceneList<BurstAnimation>& bursts, CollectionType type, Vec3 position) {
    const auto burst = std::ranges::find(bursts, type, &BurstAnimation::CollectionType);
    if (burst != bursts.end()) (*burst)->Play(position);
}

}  // namespace Game::Collection
