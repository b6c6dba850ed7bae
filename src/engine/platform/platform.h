#pragma once

#include <memory>
#include <string>

#include "engine/platform/analytics.h"
#include "engine/platform/app_lifecycle.h"
#include "engine/platform/device.h"
#include "engine/platform/haptics.h"
#include "engine/platform/preference_store.h"
#include "engine/platform/wall_clock.h"

namespace Engine {

class Runtime;
class Speakers;

/// Everything outside the game but the window. It binds PreferenceStore, WallClock, Haptics, Device, Analytics and
/// AppLifecycle into the runtime's container, and plays the runtime's mixer.
class Platform {
public:
    struct Setup {
        /// Empty for the system's own save folder.
        std::string saveFolder;
        /// Nothing reaches the speakers, the motor or the desktop, and the calendar moves with the frames.
        bool headless = true;
        /// Seconds that the calendar is put forward by.
        double clockShift = 0;
    };

    Platform(Runtime& runtime, const Setup& setup);
    ~Platform();

    /// Raises AppLifecycle::OnPaused, writes the store, and keeps quiet until the next frame.
    void Pause();
    /// Raises AppLifecycle::OnClosing.
    void AnnounceClosing() { _lifecycle._onClosing.Execute(); }
    /// Writes the store, and says whether it reached the disk.
    bool Close() { return _preferences.Flush(); }

private:
    void EndFrame();

    std::string _saveFolder;
    PreferenceStore _preferences;
    WallClock _clock;
    Haptics _haptics;
    Device _device;
    Analytics _analytics;
    AppLifecycle _lifecycle;
    std::unique_ptr<Speakers> _speakers;
    Lifetime _lifetime;
};

}  // namespace Engine
