#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

/// Turns a world canvas to face the main camera, and scales it so that its units look as large as the screen's.
class Billboard final : public Component {
private:
    void Inject(Container& container) override;
    void LateUpdate() override;

    Camera* _camera = nullptr;
};

}  // namespace Town
