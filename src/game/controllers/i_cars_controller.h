#pragma once

#include <functional>
#include <optional>
#include <vector>

#include "engine/core/math.h"
#include "engine/reactive/observable.h"
#include "game/data/show_room_actions.h"
#include "game/forward.h"

namespace Game::Controllers {

/// The one way by which a car becomes the player's: through the showroom, where they choose where it goes.
class ICarsController {
public:
    using CarAction = Data::CarAction;

    struct AddParams {
        /// The template to add. When it is null, `Index` names the template.
        Objects::Car* Car = nullptr;
        int Index = 0;
        int Count = 0;
        std::vector<CarAction> Actions = {CarAction::Drive, CarAction::Home, CarAction::Mall};
        /// Replace the place and the Euler rotation that the choice would give.
        std::optional<Vec3> Position;
        std::optional<Vec3> Rotation;
        /// Called once the car exists.
        std::function<void(Objects::Car&)> Callback;
    };

    virtual ~ICarsController() = default;

    /// Carries the template index of each car that is added.
    virtual const Observable<int>& OnCarAdded() const = 0;
    /// Requests wait their turn at the showroom. Closing the game delivers each by its first choice. False, and
    /// logged, when the request names no template: nothing happens then, and the callback is never called.
    virtual bool AddCar(AddParams request) = 0;
};

}  // namespace Game::Controllers
