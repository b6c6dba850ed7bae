#pragma once

#include "game/data/show_room_actions.h"
#include "game/objects/show_room.h"

namespace Game::Objects {

/// Shows a new driver and asks where they should go.
class DriverShowRoom final : public ShowRoom {
public:
    struct Buttons {
        Button &home, &take, &skip;
    };

    struct Settings {
        /// The template to show when `DriverObject` is null.
        int DriverIndex = 0;
        const GameObject* DriverObject = nullptr;
        std::function<void(Data::DriverAction)> Callback;
        std::vector<Data::DriverAction> Actions = {Data::DriverAction::Take, Data::DriverAction::Home};
    };

    DriverShowRoom(const Stage& stage, const Buttons& buttons)
        : ShowRoom(stage, {&buttons.home, &buttons.take, &buttons.skip}) {}

    /// Opens the showroom. Home is held back during the introduction, and Take while a driver follows the player;
    /// when that leaves nothing, Home is offered after all.
    void Init(const Settings& settings);

    void Home() { Choose(static_cast<int>(Data::DriverAction::Home)); }
    void Take() { Choose(static_cast<int>(Data::DriverAction::Take)); }
    void Skip() { Choose(static_cast<int>(Data::DriverAction::Skip)); }

private:
    void Inject(Container& container) override;
    bool IsAllowed(Data::DriverAction action) const;

    Controllers::IGameController* _gameController = nullptr;
    Player* _player = nullptr;
    const SceneList<Drivers::Driver>* _drivers = nullptr;
};

}  // namespace Game::Objects
