#include "app/application.h"

#include "app/global_di_installer.h"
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
    StartProjectServices();

    _runtime.Scene().Launch(_sceneContainer);
    _sceneContainer.Initialize();
}

Application::~Application() {
    // Scene objects hold on to the services, so they go first.
    _runtime.Scene().Clear();
}

void Application::Pause() {
    _platform.Pause();
}

void Application::Close() {
    _sceneContainer.Dispose();
    _projectContainer.Dispose();
    _platform.Close();
}

void Application::StartProjectServices() {
    const Assets& assets = _projectContainer.Resolve<Assets>();
    Resources& resources = _projectContainer.Resolve<Resources>();
    Town::AddAudioResources(resources, _projectContainer.BindValue(Town::SoundBank(assets)));
    const Town::Theme theme(_projectContainer.Resolve<Sprites>(), assets);
    Town::AddPopupTemplates(resources, _projectContainer.BindValue(theme));

    Common::DI::GlobalDIInstaller(Shop::ShopConfig::Load(assets)).InstallBindings(_projectContainer);
    _projectContainer.Initialize();
}

}  // namespace App
