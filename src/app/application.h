#pragma once

#include "app/options.h"
#include "engine/platform/platform.h"
#include "engine/runtime.h"

namespace App {

/// One run of the game, with or without a window: the engine, the project-wide services and the town.
class Application {
public:
    /// Loads everything, ready for the first frame. A FatalError names whatever is missing.
    explicit Application(const Options& options);
    ~Application();

    Engine::Runtime& Runtime() { return _runtime; }
    /// The town's container, which also answers for the services and the engine.
    Container& Services() { return _sceneContainer; }

    /// The game goes to the background, where it may be killed: everything is stored.
    void Pause();
    /// Settles what is under way and stores it, and says whether it reached the disk. Without this call, destruction is
    /// like being killed.
    bool Close();

private:
    void StartProjectServices();
    void StartTown();

    Engine::Runtime _runtime;
    Platform _platform;
    Container _projectContainer{&_runtime.Services()};
    Container _sceneContainer{&_projectContainer};
};

}  // namespace App
