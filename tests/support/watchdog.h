#pragma once

#include <array>
#include <set>
#include <string>
#include <vector>

#include "game/forward.h"
#include "support/game_session.h"

/// Checks, frame by frame, what must hold whatever the player does: all stand on the town's ground, the stored record
/// describes what is owned, and no balance changes without a cause.
class Watchdog {
public:
    /// Cash, gems and coins.
    using Balances = std::array<std::int64_t, 3>;

    explicit Watchdog(GameSession& game) : _game(game) {}

    /// Call after every start of the game. A start after a kill that left rewards on their way pays them in its first
    /// seconds, as a tap would.
    void Watch(bool paysWhatWasOnItsWay = false);
    Balances CurrentBalances() const;
    void Expect(bool holds, std::string_view what);
    /// Each kind once, with when and where it was first seen.
    const std::vector<std::string>& Faults() const { return _faults; }

private:
    /// What has happened in this frame that may change a balance.
    struct Causes {
        std::int64_t lapPay = 0;
        bool padCharged = false;
        bool activityEnded = false;
    };

    void CheckFrame();
    void CheckBalances();
    void CheckPose(const Engine::Component& thing);
    void CheckDriving();
    void CheckGarages();
    void CheckRecord();

    GameSession& _game;
    Engine::Scope _run;
    Engine::Bounds _town;
    Balances _balances{};
    Causes _causes;
    double _lastLiftTime = 0;
    std::set<std::string, std::less<>> _kinds;
    std::vector<std::string> _faults;
};
