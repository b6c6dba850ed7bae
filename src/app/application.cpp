/*
 * Brings the game up in two layers and takes it down again. Project services come first, with
 * sounds and popup templates registered before the installer runs. The town is then built on top
 * of them in the scene container. Scene objects use services of both layers, which fixes the order
 * of start and teardown.
 */
#include "app/application.h"

#include "app/game_installer.h"
#include "app/global_di_installer.h"
#include "engine/core/log.h"
#include "foundation/audio/i_audio_manager.h"
#include "foundation/extensions/array_extensions.h"
#include "town/screens/popup_templates.h"
#include "town/sounds/audio_resources.h"

namespace App {

Application::Application(const Options& options)
    : _runtime(options.runtime),
      _platform(_runtime,
                {.saveFolder = options.saveFolder, .headless = options.headless, .clockShift = options.clockShift}) {
    // The seed is inverted so that shuffles don't mirror the engine's own draws.
    Extensions::ArrayExtensions::ShuffleGenerator() = Random(~options.runtime.seed);
    try {
        StartProjectServices();
        StartTown();
    } catch (...) {
        // No destructor runs for an object that was never finished.
        _runtime.Scene().Clear();
        throw;
    }
}

Application::~Application() {
    // Scene objects hold on to the services, so they go first.
    _runtime.Scene().Clear();
}

void Application::Pause() {
    _platform.Pause();
}

// The scene container goes before the project container, whose services it draws on. The platform
// closes last, after both disposals, and its result decides whether the loss of unsaved changes is
// logged.
bool Application::Close() {
    _platform.AnnounceClosing();
    _sceneContainer.Dispose();
    _projectContainer.Dispose();
    if (_platform.Close()) return true;
    Log::Error("the game closed without saving what changed since it was last saved");
    return false;
}

void Application::StartProjectServices() {
    const Assets& assets = _projectContainer.Resolve<Assets>();
    Resources& resources = _projectContainer.Resolve<Resources>();
    // The sound bank is bound as well as used, because StartTown resolves it again; the theme
    // below is bound for the same reason.
    Town::AddAudioResources(resources, _projectContainer.BindValue(Town::SoundBank(assets)));
    const Town::Theme theme(_projectContainer.Resolve<Sprites>(), assets);
    Town::AddPopupTemplates(resources, _projectContainer.BindValue(theme));

    Common::DI::GlobalDIInstaller(Shop::ShopConfig::Load(assets)).InstallBindings(_projectContainer);
    _projectContainer.Initialize();
}

void Application::StartTown() {
    Container& services = _sceneContainer;
    const Assets& assets = services.Resolve<Assets>();
    // The model library and the layout are bound to the scene container, so they are part of the
    // town's layer and not of the project's.
    const Town::Workshop workshop{.scene = _runtime.Scene(),
                                  .assets = assets,
                                  .theme = services.Resolve<Town::Theme>(),
                                  .sounds = services.Resolve<Town::SoundBank>(),
                                  .audio = services.Resolve<Audio::IAudioManager>(),
                                  .models = services.BindValue(Town::ModelLibrary(assets)),
                                  .layout = services.BindValue(Town::Layout(assets))};
    // The town's parts are built and bound before the scene is launched, since launching hands its
    // objects the container they take their services from.
    GameInstaller(Town::BuildTown(workshop)).InstallBindings(services);
    _runtime.Scene().Launch(services);
    services.Initialize();
}

}  // namespace App
