#pragma once

#include "engine/scene/game_object.h"
#include "foundation/namespaces.h"

namespace Game::Components {

/// Marks an object that is meant for iOS alone, which this build never is.
class DisableIfNotIos final : public Component {
private:
    void Awake() override { Object().SetActive(false); }
};

}  // namespace Game::Components
