#pragma once

#include "engine/audio/audio_source.h"
#include "foundation/namespaces.h"

namespace Audio {

/// The two sources that the audio manager plays on.
class AudioView final : public Component {
public:
    /// The name of its template among the resources.
    static constexpr const char* kResource = "AudioView";

    struct Setup {
        AudioSource& oneShotEffectSource;
        AudioSource& footstepsSource;
    };

    explicit AudioView(const Setup& setup)
        : _oneShotEffectSource(setup.oneShotEffectSource), _footstepsSource(setup.footstepsSource) {}

    AudioSource& OneShotEffectSource() const { return _oneShotEffectSource; }
    AudioSource& FootstepsSource() const { return _footstepsSource; }

private:
    AudioSource& _oneShotEffectSource;
    AudioSource& _footstepsSource;
};

}  // namespace Audio
