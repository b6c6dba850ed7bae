#pragma once

#include <memory>

#include "engine/reactive/command.h"

namespace Engine {

enum class HapticPreset { SoftImpact };

/// The vibration motor and its switch. On a device without one, nothing is felt and nothing fails.
class Haptics {
public:
    /// A headless run leaves the motor alone.
    explicit Haptics(bool headless);
    ~Haptics();

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled) { _enabled = enabled; }

    /// Does nothing while the switch is off.
    void Play(HapticPreset preset);
    const Observable<HapticPreset>& OnPlayed() const { return _onPlayed; }

private:
    class Motor;

    std::unique_ptr<Motor> _motor;
    Command<HapticPreset> _onPlayed;
    bool _enabled = true;
};

}  // namespace Engine
