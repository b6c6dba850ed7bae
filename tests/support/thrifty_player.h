#pragma once

#include <cstdint>
#include <functional>
#include <set>
#include <string>
#include <vector>

#include "support/foreman.h"
#include "support/pastimes.h"

/// A player who never buys a package or spins the slot machine, plays whatever pays, and buys the cheapest thing of
/// use as soon as it is affordable. It measures the pace of the economy. The introduction must be over.
class ThriftyPlayer {
public:
    struct Purchase {
        std::string name;
        /// Of the game's time.
        double minute;
    };

    explicit ThriftyPlayer(Autoplayer& player);

    /// Until every car, driver, garage and house level is owned. False if an errand fails, or at that minute.
    bool EarnEverything(double lastMinute);
    const std::vector<Purchase>& Purchases() const { return _purchases; }

private:
    struct Wish {
        std::string name;
        std::int64_t price;
        Game::CollectionType currency;
        std::function<bool()> buy;
    };

    double Minute() const;
    std::vector<Wish> Wishes();
    void WishForCars(std::vector<Wish>& wishes);
    void WishForDrivers(std::vector<Wish>& wishes);
    void WishForBuildings(std::vector<Wish>& wishes);
    /// What it would take from the cash in hand, counting the coin offers that would make up a shortfall.
    std::int64_t CashNeededFor(const Wish& wish) const;
    bool Buy(const Wish& wish);
    bool CashInSpareCurrencies(const std::vector<Wish>& wishes);

    bool Earn();
    bool GetInOwnCar();
    bool CanWinNextRace() const;
    /// The nearest, or null once none is left.
    Game::Collection::CollectionObject* NextTreasure() const;
    /// Drives after that pick-up, and a few more near it.
    bool Forage(Game::Collection::CollectionObject& first);

    Autoplayer& _player;
    GameSession& _game;
    Game::Controllers::IGameController& _town;
    Errands _errands;
    Pastimes _pastimes;
    Foreman _foreman;
    std::vector<Purchase> _purchases;
    std::set<const Game::Collection::CollectionObject*> _triedPickups;
    int _turn = 0;
};
