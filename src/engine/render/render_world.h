#pragma once

#include "engine/core/roster.h"

namespace Engine {

class Light;
class MeshRenderer;
class UnlitRenderer;
class VirtualCamera;

/// Something that leaves particles or marks behind it as the frames go by.
class IEmitter {
public:
    virtual ~IEmitter() = default;
    virtual void Emit() = 0;
};

/// Everything running that has to do with the picture. Components keep it up to date whether or not anyone draws.
struct RenderWorld {
    /// Runs the emitters that are switched on, once everything has moved.
    void Tick() {
        emitters.ForEach([](IEmitter& emitter) { emitter.Emit(); });
    }

    Roster<MeshRenderer> meshes;
    Roster<UnlitRenderer> unlit;
    Roster<IEmitter> emitters;
    Roster<VirtualCamera> virtualCameras;
    const Light* sun = nullptr;
};

}  // namespace Engine
