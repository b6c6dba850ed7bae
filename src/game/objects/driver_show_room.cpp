/*
 * Reduces the requested actions to those allowed now, passes them to the shared showroom as plain
 * numbers, and turns the chosen number back into an action for the caller.
 */
#include "game/objects/driver_show_room.h"

#include "activities/drivers/driver.h"
#include "game/controllers/i_game_controller.h"
#include "game/objects/player.h"

namespace Game::Objects {

void DriverShowRoom::Inject(Container& container) {
    ShowRoom::Inject(container);
    container.Fill(_gameController, _player, _drivers);
}

void DriverShowRoom::Init(const Settings& settings) {
    std::vector<int> choices;
    for (const Data::DriverAction action : settings.Actions) {
        if (IsAllowed(action)) choices.push_back(static_cast<int>(action));
    }
    // Open needs at least one choice, so Home goes in here even when IsAllowed has just refused
    // it.
    if (choices.empty()) choices.push_back(static_cast<int>(Data::DriverAction::Home));

    const GameObject* original = settings.DriverObject;
    // The index is read only when no object was given. The callback is copied, since the choice
    // comes after `settings` may be gone.
    Open(original ? *original : _drivers->at(settings.DriverIndex)->Object(), std::move(choices),
         [callback = settings.Callback](int choice) {
             if (callback) callback(static_cast<Data::DriverAction>(choice));
         });
}

bool DriverShowRoom::IsAllowed(Data::DriverAction action) const {
    if (action == Data::DriverAction::Home) return _gameController->IntroMissionsCompleted();
    return action != Data::DriverAction::Take || !_player->PickedDriver().Value();
}

}  // namespace Game::Objects
