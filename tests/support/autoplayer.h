#pragma once

#include <functional>
#include <vector>

#include "game/forward.h"
#include "support/game_session.h"

/// Gets about the town as a player does, with the joystick and taps on visible buttons. It reads the scene to find
/// its way, and changes nothing in it by any other means. Each move answers whether it succeeded, gives up after a
/// time that suits its length, and lets go of the stick.
class Autoplayer {
public:
    /// Ends a move early, and with success. It is asked before every frame.
    using Until = std::function<bool()>;

    explicit Autoplayer(GameSession& game) : _game(game) {}

    GameSession& Session() const { return _game; }
    bool IsInCar() const;
    /// The car entered last, or null.
    Game::Objects::Car* Car() const;
    /// Along the ground.
    float DistanceTo(Engine::Vec3 point) const;
    /// What a failure report needs to say: where the player is, and what they see.
    std::string Whereabouts() const;

    /// The player must be on foot.
    bool WalkTo(Engine::Vec3 point, const Until& until = {});
    /// Along the roads, unless the point is close by, and to a standstill. The player must be in a car.
    bool DriveTo(Engine::Vec3 point, const Until& until = {});
    /// Through the points in turn, round whatever stands between them.
    bool Travel(const std::vector<Engine::Vec3>& points, const Until& until = {});

    /// Steps onto the pad, afresh if already on it, and waits until it has filled and acted.
    bool UsePad(Game::UI::ActionContainer& pad);
    /// Walks to the car and gets in. Null means the car entered last, or else the first one owned.
    bool GetIn(Game::Objects::Car* car = nullptr);
    /// Only works where the car offers it: in a bay, at home, or where it was entered.
    bool GetOut();

private:
    enum class Outcome { Arrived, Stuck, OutOfTime };

    std::vector<Engine::Vec3> PlanPath(const std::vector<Engine::Vec3>& points) const;
    /// Uses up the path, and the time, as it goes.
    Outcome Follow(std::vector<Engine::Vec3>& path, const Until& until, float& secondsLeft);
    void Steer(Engine::Vec3 direction, float push);
    void BackOff(int attempt);
    void Stop();

    GameSession& _game;
};
