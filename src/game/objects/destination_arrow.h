#pragma once

#include "engine/scene/game_object.h"
#include "game/forward.h"

namespace Game::Objects {

/// The marker that hangs over a place the player is sent to.
class DestinationArrow final : public Component {
public:
    explicit DestinationArrow(MeshRenderer& renderer) : _renderer(renderer) {}

    /// Tells the navigation arrow whether the marker is on screen.
    MeshRenderer& Renderer() const { return _renderer; }
    void SetActive(bool active) { Object().SetActive(active); }

private:
    MeshRenderer& _renderer;
};

}  // namespace Game::Objects
