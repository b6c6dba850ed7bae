/*
 * Plays presets on SDL's first haptic device and tells subscribers of them, even where there is no
 * motor to feel.
 */
#include "engine/platform/haptics.h"

#include "engine/platform/sdl_subsystem.h"

namespace Engine {
namespace {

constexpr float kSoftImpactStrength = 0.35f;
constexpr Uint32 kSoftImpactMilliseconds = 15;

}  // namespace

class Haptics::Motor {
public:
    // The subsystem is declared before the device, so it is up when the device is opened and
    // outlasts its closing.
    Motor() : _device(_subsystem.IsUp() && SDL_NumHaptics() > 0 ? SDL_HapticOpen(0) : nullptr, SDL_HapticClose) {
        // A device that can't rumble is dropped here, which leaves Play a single case to check.
        if (_device && SDL_HapticRumbleInit(_device.get()) != 0) _device.reset();
    }

    void Play(HapticPreset preset) {
        if (!_device) return;
        switch (preset) {
            case HapticPreset::SoftImpact:
                SDL_HapticRumblePlay(_device.get(), kSoftImpactStrength, kSoftImpactMilliseconds);
                break;
        }
    }

private:
    SdlSubsystem _subsystem{SDL_INIT_HAPTIC};
    std::unique_ptr<SDL_Haptic, decltype(&SDL_HapticClose)> _device;
};

Haptics::Haptics(bool headless) : _motor(headless ? nullptr : std::make_unique<Motor>()) {}

// Defined here because the unique_ptr needs the whole of Motor to delete it.
Haptics::~Haptics() = default;

void Haptics::Play(HapticPreset preset) {
    if (!_enabled) return;
    if (_motor) _motor->Play(preset);
    _onPlayed.Execute(preset);
}

}  // namespace Engine
