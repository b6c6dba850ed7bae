#pragma once

#include <functional>
#include <vector>

#include "engine/reactive/observable.h"
#include "game/data/show_room_actions.h"
#include "game/forward.h"

namespace Game::Controllers {

/// The one way by which a driver is hired: through the showroom, where the player chooses where they go.
class IDriversController {
public:
    using DriverAction = Data::DriverAction;

    struct AddParams {
        /// The template to add. When it is null, `Index` names the template.
        Drivers::Driver* Driver = nullptr;
        int Index = 0;
        int Count = 0;
        std::vector<DriverAction> Actions = {DriverAction::Home, DriverAction::Take};
        /// Called once the driver exists, so not after Skip.
        std::function<void(Drivers::Driver&)> Callback;
    };

    virtual ~IDriversController() = default;

    /// Carries the template index of each driver that is added.
    virtual const Observable<int>& OnDriverAdded() const = 0;
    /// Requests wait their turn at the showroom. Closing the game delivers each by its first choice. False, and
    /// logged, when the request names no template: nothing happens then, and the callback is never called.
    virtual bool AddDriver(AddParams request) = 0;
};

}  // namespace Game::Controllers
