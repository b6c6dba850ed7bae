#pragma once

#include <cstdint>

namespace Engine {

/// Game time obeys the time scale; real time does not.
enum class Clock { Game, Real };

/// The game's clocks. They only move when a frame is fed in from outside, so a run can be repeated exactly.
class FrameTime {
public:
    static constexpr float kFixedDelta = 1.0f / 50;
    /// A longer stall counts as a frame of this length.
    static constexpr float kLongestFrame = 0.1f;

    void BeginFrame(float realSeconds);
    /// True while this frame owes another physics step, which is then counted as taken.
    bool TakeFixedStep();

    /// Seconds since the game started.
    double Now(Clock clock = Clock::Game) const { return clock == Clock::Game ? _game : _real; }
    /// The length of this frame in seconds.
    float Delta(Clock clock = Clock::Game) const { return clock == Clock::Game ? _gameDelta : _realDelta; }
    /// 0 while loading, 1 in the first frame.
    std::int64_t Frame() const { return _frame; }
    /// How far this frame lies between the last physics step and the next, from 0 to 1.
    float FixedStepFraction() const { return static_cast<float>(_unsimulated / kFixedDelta); }

    float Scale() const { return _scale; }
    void SetScale(float scale) { _scale = scale; }

    /// The frames a second that the window's loop aims for; 0 leaves it to the display.
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int framesPerSecond) { _targetFrameRate = framesPerSecond; }

private:
    double _game = 0, _real = 0, _unsimulated = 0;
    float _gameDelta = 0, _realDelta = 0, _scale = 1;
    std::int64_t _frame = 0;
    int _targetFrameRate = 0;
};

/// Sums of frame lengths fall a hair short of the round durations they are compared with.
inline constexpr float kTimeTolerance = 1e-5f;

}  // namespace Engine
