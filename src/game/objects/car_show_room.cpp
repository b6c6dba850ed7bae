/*
 * Turns the offered actions into the plain integers the base showroom works with, and turns the
 * player's choice back into an action for the callback.
 */
#include "game/objects/car_show_room.h"

#include "game/objects/car.h"
#include "game/vehicles/car_stripping.h"

namespace Game::Objects {

void CarShowRoom::Inject(Container& container) {
    ShowRoom::Inject(container);
    container.Fill(_cars);
}

void CarShowRoom::Init(const Settings& settings) {
    std::vector<int> choices;
    for (const Data::CarAction action : settings.Actions) choices.push_back(static_cast<int>(action));
    if (choices.empty()) choices.push_back(static_cast<int>(Data::CarAction::Home));

    // A given object takes precedence over the index, which must lie within the car list, or at()
    // throws.
    const GameObject& original = settings.CarObject ? *settings.CarObject : _cars->at(settings.CarIndex)->Object();
    GameObject& copy = Open(original, std::move(choices), [callback = settings.Callback](int choice) {
        if (callback) callback(static_cast<Data::CarAction>(choice));
    });
    // Strips the copy, leaving the original intact.
    Extensions::SceneObjectExtensions::DestroyCarRelatedComponents(copy);
}

}  // namespace Game::Objects
