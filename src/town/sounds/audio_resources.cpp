/*
 * Registers the game's named clips, and a template for the view that plays them, each under the
 * key its own class declares. The clips are looked up while the resources are being filled, so the
 * bank must be complete by then. The view is handed over as a function, which adds its sources to
 * whatever object it is given.
 */
#include "town/sounds/audio_resources.h"

#include "engine/scene/scene.h"
#include "foundation/audio/audio_config.h"
#include "foundation/audio/audio_view.h"

namespace Town {
namespace {

using Audio::AudioConfig;
using Audio::AudioView;

// Clip throws for a name the bank lacks, so a missing sound fails here and not when it is first
// played.
AudioConfig MakeAudioConfig(const SoundBank& sounds) {
    return {
        .Button = sounds.Clip("button"),
        .Coin = sounds.Clip("coin"),
        .Coin2 = sounds.Clip("coin2"),
        .Nitro = sounds.Clip("nitro"),
        .FireBall = sounds.Clip("fire_ball"),
        .Jump = sounds.Clip("jump"),
        .Lightning = sounds.Clip("lightning"),
        .ElectricZap = sounds.Clip("electric_zap"),
        .Breaking = sounds.Clip("breaking"),
        .Unlocked = sounds.Clip("unlocked"),
        .ReadyToCollect = sounds.Clip("ready_to_collect"),
        .CollectionSounds = {sounds.Clip("collect1"), sounds.Clip("collect2"), sounds.Clip("collect3"),
                             sounds.Clip("collect4")},
        .Breaking2 = sounds.Clip("breaking2"),
        .Lose = sounds.Clip("lose"),
        .LevelPass = sounds.Clip("level_pass"),
        .Footsteps = sounds.Clip("footsteps"),
    };
}

// Two separate sources, so that starting or stopping the footsteps leaves the effects alone.
void BuildAudioView(GameObject& object) {
    object.Add<AudioView>(AudioView::Setup{.oneShotEffectSource = object.Add<AudioSource>(),
                                           .footstepsSource = object.Add<AudioSource>()});
}

}  // namespace

void AddAudioResources(Resources& resources, const SoundBank& sounds) {
    resources.Add(AudioConfig::kResource, MakeAudioConfig(sounds));
    resources.Add(AudioView::kResource, Template{AudioView::kResource, BuildAudioView});
}

}  // namespace Town
