#pragma once

#include "game/data/show_room_actions.h"
#include "game/objects/show_room.h"

namespace Game::Objects {

/// Shows a new car and asks where it should go.
class CarShowRoom final : public ShowRoom {
public:
    struct Buttons {
        Button &park, &home, &mall, &drive;
    };

    struct Settings {
        /// The template to show when `CarObject` is null.
        int CarIndex = 0;
        const GameObject* CarObject = nullptr;
        std::function<void(Data::CarAction)> Callback;
        std::vector<Data::CarAction> Actions = {Data::CarAction::Drive, Data::CarAction::Home, Data::CarAction::Mall};
    };

    CarShowRoom(const Stage& stage, const Buttons& buttons)
        : ShowRoom(stage, {&buttons.park, &buttons.home, &buttons.mall, &buttons.drive}) {}

    /// Opens the showroom. With no action on offer it offers Home.
    void Init(const Settings& settings);

    void Drive() { Choose(static_cast<int>(Data::CarAction::Drive)); }
    void Home() { Choose(static_cast<int>(Data::CarAction::Home)); }
    void Mall() { Choose(static_cast<int>(Data::CarAction::Mall)); }
    void Park() { Choose(static_cast<int>(Data::CarAction::Park)); }

private:
    void Inject(Container& container) override;

    const SceneList<Car>* _cars = nullptr;
};

}  // namespace Game::Objects
