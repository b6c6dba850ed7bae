#pragma once

#include "engine/reactive/command.h"

namespace Engine {

/// What the system does to the running game.
class AppLifecycle {
public:
    /// The game is going to the background, where it may be killed. What the handlers store is written at once.
    const Observable<>& OnPaused() const { return _onPaused; }
    /// The game is about to close. Every service is still running, and will store what the handlers hand it.
    const Observable<>& OnClosing() const { return _onClosing; }

private:
    friend class Platform;

    Command<> _onPaused, _onClosing;
};

}  // namespace Engine
