#pragma once

#include "engine/core/texture.h"
#include "game/forward.h"

namespace Game::Data {

/// What a kind of reward looks like, and where on the HUD it goes.
struct CollectionDefaultIcon {
    CollectionType Type;
    Engine::Sprite Sprite;
    /// The icon that rewards of this kind fly to.
    RectTransform* UITransform;
};

}  // namespace Game::Data
