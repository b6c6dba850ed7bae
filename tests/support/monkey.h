#pragma once

#include <array>
#include <optional>

#include "support/autoplayer.h"
#include "support/watchdog.h"

/// Mistreats the game at random, with three fingers at most: taps, drags and pushes of the stick, resizes, stalls and
/// pauses, closings and kills. To get anywhere it also sets out for pads, cars and goals, and goes on tapping on the
/// way. The same seed does the same things.
class Monkey {
public:
    /// The game must be running.
    Monkey(GameSession& game, std::uint64_t seed);

    /// For about that much of the game's time. It ends with every finger lifted, on a screen of the usual size.
    void Play(float seconds);
    /// What its watchdog has seen.
    const std::vector<std::string>& Faults() const { return _watchdog.Faults(); }

private:
    // What it may do at any moment, even in the middle of a journey. None of these runs a frame.
    void Fidget();
    void PressButton();
    void PressAnywhere();
    void Press(Engine::Vec2 pixel);
    void MoveFingers();
    void LiftFingers();

    // What takes a while.
    void DoSomething();
    void Dither();
    void Hammer();
    void PushStick();
    void Visit();
    /// Follows the mission or the race that is on, so that its later steps are mistreated too.
    void PlayAlong();
    void PressInTown();
    void StartActivity();
    /// Sees through what chance alone would never finish, such as staffing a garage.
    void RunErrand();
    void Resize();
    void Stall();
    void Pause();
    void Reopen();
    void KillAndReopen();

    /// Fidgets once a frame, on average every `calmSeconds`, and tells when `seconds` are over.
    Autoplayer::Until FidgetFor(float seconds, float calmSeconds);
    void FidgetOnTheSpot(float seconds, float calmSeconds);
    /// An open panel would take the touches meant for the stick.
    void ClosePanel();
    void Restart(bool killed);
    Engine::Vec3 PickPlace();
    Engine::Vec2 PickPixel();
    bool Chance(float share) { return _random.Range(0.0f, 1.0f) < share; }
    double Now() const;

    /// One of the two fingers that are not on the stick.
    struct Finger {
        Engine::Vec2 pixel, pixelsPerFrame;
        int framesLeft;
    };

    GameSession& _game;
    Autoplayer _player{_game};
    Watchdog _watchdog{_game};
    Engine::Random _random;
    std::array<std::optional<Finger>, 2> _fingers;
    double _earlierRunsSeconds = 0;
};
