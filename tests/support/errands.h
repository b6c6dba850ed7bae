#pragma once

#include <string>
#include <string_view>

#include "support/autoplayer.h"

/// What a player sets out to buy and to arrange, each from wherever they are: by car if it is far, and the rest of
/// the way on foot. Every errand ends on foot, and answers whether it succeeded.
class Errands {
public:
    explicit Errands(Autoplayer& player) : _player(player), _game(player.Session()) {}

    /// Gets within a short walk of the point, and out of the car.
    bool GoNear(Engine::Vec3 point);
    bool UsePad(Game::UI::ActionContainer& pad);
    /// The pad that is on show below the object of that name.
    bool UsePadOf(std::string_view objectName);

    /// The new car waits in a bay of the mall. Null on failure.
    Game::Objects::Car* BuyCar(const std::string& name);
    /// The new driver follows the player.
    bool Hire(const std::string& name);
    /// The next level.
    bool BuildHouse();
    /// Buys the garage if it is for sale; otherwise starts or stops its laps.
    bool UseGaragePad(Game::Drivers::DriverGarage& garage);
    bool ParkIn(Game::Drivers::DriverGarage& garage, Game::Objects::Car& car);
    /// Leaves the driver who follows the player with the garage's car.
    bool AssignDriver(Game::Drivers::DriverGarage& garage);
    /// Scrolls the shop to the card of that name, buys it, takes what it brings and closes the shop.
    bool BuyInShop(std::string_view card);
    /// Gives the whole of a balance to the shop's exchange of that name.
    bool ExchangeAll(std::string_view card);
    /// Takes every reward that waits behind a button of the HUD. Cars and drivers are sent home.
    bool CollectRewards();

private:
    /// Null if the shop does not open, or the card can't be brought into view.
    const Engine::GameObject* OpenShopAt(std::string_view card);
    bool ScrollTo(const Engine::Button& button);
    bool CollectFrom(const Engine::GameObject& panel);
    void AwaitRewards(float seconds);
    /// A car left standing on a pad keeps the walker from its middle, so it is driven off first, as a person would.
    bool MoveCarOff(const Game::UI::ActionContainer& pad);
    Engine::Vec3 PlaceToGetOutNear(Engine::Vec3 point) const;

    Autoplayer& _player;
    GameSession& _game;
};
