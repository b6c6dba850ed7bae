/*
 * Routes every effect to one of two sources on a view instantiated from a template: one for
 * overlapping one-shots, one for the footsteps loop. Inject must run before Initialize, which
 * loads the clips, makes the view and ties muting to the sounds setting.
 */
#include "foundation/audio/audio_manager.h"

#include "engine/scene/resources.h"
#include "engine/scene/scene.h"
#include "foundation/extensions/array_extensions.h"

namespace Audio {
namespace {

constexpr float kEnergyVolume = 0.3f;
constexpr float kCollectionVolume = 0.2f;

}  // namespace

void AudioManager::Inject(Container& container) {
    _container = &container;
    container.Fill(_scene, _settingsManager);
}

void AudioManager::Initialize() {
    const Resources& resources = _container->Resolve<Resources>();
    _config = &resources.Require<AudioConfig>(AudioConfig::kResource);
    _audioView = _scene->Instantiate(resources.Require<Template>(AudioView::kResource), *_container).Get<AudioView>();

    // The setting acts on the sources themselves, so the play methods needn't check it.
    _settingsManager->Sounds().Subscribe(*_audioView, [this](bool on) {
        _audioView->OneShotEffectSource().SetMuted(!on);
        _audioView->FootstepsSource().SetMuted(!on);
    });
}

void AudioManager::PlayOneShot(const SharedClip& clip, float volume) {
    // The handle is empty before Initialize and after the view is destroyed, and the call then
    // does nothing.
    if (_audioView) _audioView->OneShotEffectSource().PlayOneShot(clip, volume);
}

void AudioManager::PlayCollection(Game::CollectionType type, float /*volume*/) {
    using Extensions::ArrayExtensions::RandomElement;
    if (type == Game::CollectionType::Coin) {
        // Coins take their clip and volume, 0.3, from the shared shortcut.
        PlayCoin2();
    } else if (type == Game::CollectionType::Energy) {
        PlayOneShot(_config->Nitro, kEnergyVolume);
    } else {
        PlayOneShot(RandomElement(_config->CollectionSounds, _scene->Random()), kCollectionVolume);
    }
}

void AudioManager::PlayFootsteps(float volume) {
    if (!_audioView) return;
    AudioSource& source = _audioView->FootstepsSource();
    // Clip, volume and loop are set on every start, so a call while it plays also changes the
    // volume.
    source.SetClip(_config->Footsteps);
    source.SetVolume(volume);
    source.SetLoop(true);
    source.Play();
}

void AudioManager::StopFootsteps() {
    if (_audioView) _audioView->FootstepsSource().Stop();
}

}  // namespace Audio
