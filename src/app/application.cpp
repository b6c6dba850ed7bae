#include "app/application.h"

namespace App {

Application::Application(const Options& options) : _runtime(options.runtime) {
    _projectContainer.Initialize();

    _runtime.Scene().Launch(_sceneContainer);
    _sceneContainer.Initialize();
}

Application::~Application() {
    // Scene objects hold on to the services, so they go first.
    _runtime.Scene().Clear();
}

void Application::Pause() {}

void Application::Close() {
    _sceneContainer.Dispose();
    _projectContainer.Dispose();
}

}  // namespace App
