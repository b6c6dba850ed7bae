#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Game::Objects {

/// Marks a passenger's figure.
class Npc final : public Component {};

}  // namespace Game::Objects
