#pragma once

#include "game/forward.h"

// Who has come into a zone.
namespace Game::Triggers {

bool IsWalkingPlayer(const Collider& visitor);
/// Whether it is the car that the player entered last.
bool IsCurrentCar(const Collider& visitor, const Controllers::IPlayerStateController& playerState);

}  // namespace Game::Triggers
