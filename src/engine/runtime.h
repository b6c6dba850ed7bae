#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "engine/core/assets.h"
#include "engine/reactive/command.h"
#include "engine/scene/input.h"
#include "engine/scene/scene.h"
#include "engine/scene/screen.h"

namespace Engine {

/// The engine without a window: a scene and every system that runs it. Time, input and the seed all come from
/// outside, so the same ones give the same game. The systems are reached through Services().
class Runtime {
public:
    struct Setup {
        std::uint64_t seed = 1;
        glm::ivec2 screenSize{540, 1080};
        std::string assetFolder = Assets::DefaultFolder();
    };

    explicit Runtime(const Setup& setup);
    ~Runtime();

    /// Runs one frame that took `realSeconds`. `draw`, when given, is called once the frame is ready to be seen.
    void Frame(float realSeconds, const std::function<void()>& draw = {});
    /// Raised in every frame once its steps are done and before it is drawn: the moment to make lasting what the
    /// frame has decided, before the player sees it.
    const Observable<>& OnFrameReady() const { return _onFrameReady; }
    /// Raised last in every frame, when nothing is half done.
    const Observable<>& OnFrameEnded() const { return _onFrameEnded; }
    /// Whoever shows a frame's picture calls this just before it does. It raises OnShowing, where whatever the
    /// player must not see before it is lasting is waited for.
    void ReadyToShow() { _onShowing.Execute(); }
    const Observable<>& OnShowing() const { return _onShowing; }

    Container& Services() { return _services; }
    Engine::Scene& Scene();
    Engine::Input& Input();
    Engine::Screen& Screen();
    FrameTime& Time();

private:
    struct Systems;

    Command<> _onFrameReady, _onFrameEnded, _onShowing;
    Container _services;
    std::unique_ptr<Systems> _systems;
};

}  // namespace Engine
