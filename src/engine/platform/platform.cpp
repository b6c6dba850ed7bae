/*
 * Sets up the services between the game and the system, binds them into the runtime's container
 * and ties saving to the runtime's frame events. Pause and Close write the store outside that
 * rhythm. In a headless run there are no speakers, so their pointer stays null and is checked
 * before each use.
 */
#include "engine/platform/platform.h"

#include <SDL.h>
#include <fmt/core.h>

#include "engine/core/error.h"
#include "engine/platform/speakers.h"
#include "engine/runtime.h"

namespace Engine {
namespace {

std::string SystemSaveFolder() {
    // SDL hands over a string that the caller must free, hence the deleter.
    const std::unique_ptr<char, decltype(&SDL_free)> folder(SDL_GetPrefPath("", "Lapville"), SDL_free);
    if (!folder) throw FatalError(fmt::format("the system has no save folder: {}", SDL_GetError()));
    return folder.get();
}

}  // namespace

// Members are built in the order of their declaration: the save folder and the clock must stay
// ahead of the analytics, which take both.
Platform::Platform(Runtime& runtime, const Setup& setup)
    : _saveFolder(setup.saveFolder.empty() ? SystemSaveFolder() : setup.saveFolder),
      _preferences(_saveFolder),
      _clock(runtime.Time(), setup.headless, setup.clockShift),
      _haptics(setup.headless),
      _device(setup.headless),
      _analytics(_saveFolder, _clock, runtime.Scene().Timers()) {
    Container& services = runtime.Services();
    services.BindInstance(_preferences);
    services.BindInstance(_clock);
    services.BindInstance(_haptics);
    services.BindInstance(_device);
    services.BindInstance(_analytics);
    services.BindInstance(_lifecycle);
    if (!setup.headless) {
        _speakers = std::make_unique<Speakers>(services.Resolve<AudioMixer>(), services.Resolve<CameraList>());
    }
    // A frame's payments go to the disk as it is drawn, and are there before its picture is shown. What a frame
    // without a picture pays is there at its end.
    runtime.OnFrameReady().Subscribe(_lifetime, [this] { _preferences.Commit(); });
    // `_lifetime` is declared last and so destroyed first, before the store and the speakers that
    // these callbacks use.
    runtime.OnShowing().Subscribe(_lifetime, [this] { _preferences.WaitUntilShowable(); });
    runtime.OnFrameEnded().Subscribe(_lifetime, [this] { EndFrame(); });
}

// Defined here, where Speakers is a complete type that the unique_ptr can delete.
Platform::~Platform() = default;

void Platform::Pause() {
    // Subscribers run before the flush, so what they put in the store on pausing is written too.
    _lifecycle._onPaused.Execute();
    if (_speakers) _speakers->Suspend();
    _preferences.Flush();
}

void Platform::EndFrame() {
    _preferences.Commit();
    _preferences.WaitUntilShowable();
    if (_speakers) _speakers->EndFrame();
}

}  // namespace Engine
