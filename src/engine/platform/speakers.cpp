#include "engine/platform/speakers.h"

#include <utility>

#include "engine/core/log.h"

namespace Engine {
namespace {

/// 23 ms: short enough for a button's click, long enough for a busy phone.
constexpr Uint16 kBufferSamples = 1024;
/// A view that dips less than this, as the sine of its pitch, looks at no particular spot on the ground.
constexpr float kLeastDip = 0.2f;

void FillBuffer(void* mixer, Uint8* buffer, int bytes) {
    static_cast<AudioMixer*>(mixer)->Mix({reinterpret_cast<float*>(buffer), bytes / sizeof(float)});
}

Vec3 EarOf(const Transform& camera) {
    const float dip = -camera.Forward().y;
    return dip < kLeastDip ? camera.Position() : camera.Position() + camera.Forward() * (camera.Position().y / dip);
}

}  // namespace

Speakers::Speakers(AudioMixer& mixer, CameraList& cameras) : _mixer(mixer), _cameras(cameras) {
    const SDL_AudioSpec format{.freq = kSampleRate,
                               .format = AUDIO_F32SYS,
                               .channels = 1,
                               .samples = kBufferSamples,
                               .callback = FillBuffer,
                               .userdata = &mixer};
    if (_subsystem.IsUp()) _device = SDL_OpenAudioDevice(nullptr, /*iscapture=*/0, &format, nullptr, 0);
    if (_device) {
        mixer.ConnectOutput();
    } else {
        Log::Warning("playing without sound: {}", SDL_GetError());
    }
}

Speakers::~Speakers() {
    if (_device) SDL_CloseAudioDevice(_device);
}

void Speakers::EndFrame() {
    if (const Camera* camera = _cameras.Main()) _mixer.HearFrom(EarOf(camera->Transform()));
    SetSuspended(false);
}

void Speakers::SetSuspended(bool suspended) {
    if (_device && std::exchange(_suspended, suspended) != suspended) SDL_PauseAudioDevice(_device, suspended);
}

}  // namespace Engine
