/*
 * Builds, under one parent, an object for each of three currencies, with a particle fountain on a
 * child and the animation that uses it on the object itself. The fountain has to be made first,
 * because the animation's setup takes it. The returned list points to those animations in the
 * order cash, gem, coin.
 */
#include "town/templates/bursts.h"

#include "engine/render/particle_system.h"
#include "engine/scene/game_object.h"
#include "progression/collection/burst_animation.h"

namespace Town {

using Game::Collection::BurstAnimation;

Game::SceneList<BurstAnimation> BuildBursts(GameObject& parent, const Theme& theme) {
    Game::SceneList<BurstAnimation> bursts;
    for (const CollectionType type : {CollectionType::Cash, CollectionType::Gem, CollectionType::Coin}) {
        GameObject& burst = parent.AddChild(std::string(NameOf(type)) + " Burst");
        // The three fountains differ only in their sprite; their strength and spread are shared,
        // so a change here alters them all.
        auto& fountain = burst.AddChild("Fountain", kUp * 1.5f)
                             .Add<ParticleSystem>(ParticleSystem::Setup{
                                 .look = ParticleSystem::Look::Sprite,
                                 .sprite = theme.Icon(type),
                                 .burst = 36,
                                 .seconds = {1.2f, 1.8f},
                                 .speed = {10, 18},
                                 .size = {1.0f, 1.6f},
                                 .spreadDegrees = 40,
                                 .radius = 1,
                                 .gravity = 16,
                                 .drag = 0.7f,
                             });
        // The list holds pointers to components that live on the burst objects, so it is of use
        // only while those exist.
        bursts.push_back(
            &burst.Add<BurstAnimation>(BurstAnimation::Setup{.collectionType = type, .particleSystem = fountain}));
    }
    return bursts;
}

}  // namespace Town
