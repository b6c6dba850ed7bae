#pragma once

#include <string>
#include <string_view>

#include "engine/scene/game_object.h"
#include "game/forward.h"
#include "town/models/model_library.h"

namespace Town {

/// A goal marker that bobs over a point of `parent`. It starts hidden.
Game::Objects::DestinationArrow& BuildDestinationArrow(GameObject& parent, ModelLibrary& models, Vec3 ground = kZero);

/// Makes `object` a zone that stands on the ground, `size` wide and long.
Collider& AddZone(GameObject& object, Layer layer, Vec2 size, std::string_view tag = {});

}  // namespace Town
