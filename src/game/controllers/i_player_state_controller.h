#pragma once

#include "engine/reactive/property.h"
#include "game/forward.h"

namespace Game::Controllers {

enum class PlayerState { Player = 0, Car = 1 };

/// Puts the player into cars and takes them out again.
class IPlayerStateController {
public:
    virtual ~IPlayerStateController() = default;

    virtual const Property<PlayerState>& State() const = 0;
    /// The car the player entered last, or null. It stays set after they get out.
    virtual Objects::Car* CurrentCar() const = 0;
    /// Has no other effect.
    virtual void SetCurrentCar(Objects::Car* car) = 0;

    /// A null `car` means the current one. A player who sits in another car leaves that first.
    virtual void EnterCar(Objects::Car* car, bool showExitCar) = 0;
    /// Does nothing for a player on foot.
    virtual void ExitCar() = 0;
    /// Forgets the current car without changing the state.
    virtual void RemoveCurrentCar() = 0;

    bool IsInCar() const { return State().Value() == PlayerState::Car; }
};

}  // namespace Game::Controllers
