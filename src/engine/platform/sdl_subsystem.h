#pragma once

#include <SDL.h>

namespace Engine {

/// Keeps one of SDL's subsystems up for as long as it lives, if the system has it.
class SdlSubsystem {
public:
    explicit SdlSubsystem(Uint32 flag) : _flag(flag), _up(SDL_InitSubSystem(flag) == 0) {}
    ~SdlSubsystem() {
        if (_up) SDL_QuitSubSystem(_flag);
    }
    SdlSubsystem(const SdlSubsystem&) = delete;
    SdlSubsystem& operator=(const SdlSubsystem&) = delete;

    bool IsUp() const { return _up; }

private:
    Uint32 _flag;
    bool _up;
};

}  // namespace Engine
