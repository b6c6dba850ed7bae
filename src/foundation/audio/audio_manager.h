#pragma once

#include "foundation/audio/audio_view.h"
#include "foundation/audio/i_audio_manager.h"
#include "foundation/managers/i_settings_manager.h"

namespace Audio {

/// Plays the effects on its own copy of the "AudioView" template. Once the scene has taken that down, it is silent.
class AudioManager final : public IAudioManager {
public:
    void Inject(Container& container);
    void Initialize() override;

    const AudioConfig& Config() const override { return *_config; }
    void PlayOneShot(const SharedClip& clip, float volume) override;
    void PlayCollection(Game::CollectionType type, float volume) override;
    void PlayFootsteps(float volume) override;
    void StopFootsteps() override;

private:
    Container* _container = nullptr;
    Scene* _scene = nullptr;
    Common::Managers::ISettingsManager* _settingsManager = nullptr;
    Handle<AudioView> _audioView;
    const AudioConfig* _config = nullptr;
};

}  // namespace Audio
