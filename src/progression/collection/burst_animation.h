#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Collection {

/// A spray of particles that celebrates one kind of reward.
class BurstAnimation final : public Component {
public:
    struct Setup {
        Collection::CollectionType collectionType;
        ParticleSystem& particleSystem;
    };

    explicit BurstAnimation(const Setup& setup)
        : _collectionType(setup.collectionType), _particleSystem(setup.particleSystem) {}

    Collection::CollectionType CollectionType() const { return _collectionType; }

    void Play(Vec3 position);

private:
    Collection::CollectionType _collectionType;
    ParticleSystem& _particleSystem;
};

/// Plays the first burst of that kind, if there is one.
void PlayBurst(const SceneList<BurstAnimation>& bursts, CollectionType type, Vec3 position);

}  // namespace Game::Collection
