#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::Components {

/// Turns its object the way the main camera faces, so that it is seen face-on.
class LookAtCamera final : public Component {
private:
    void Inject(Container& container) override;
    void LateUpdate() override;

    Camera* _camera = nullptr;
};

}  // namespace Game::Components
