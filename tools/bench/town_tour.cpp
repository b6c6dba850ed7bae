/*
 * Drives the car round a closed loop of fourteen junctions, one frame at a time. Each frame first
 * reads the car's position, aims the stick along the current road and counts the corner once it is
 * near, and only then lets the runtime advance. The count of corners passed is the whole route
 * state: it picks the current road and gives the number of finished rounds.
 */
#include "town_tour.h"

#include <array>

#include "engine/core/error.h"
#include "support/owned_town.h"

namespace Bench {
namespace {

using Engine::Vec2;

/// Junctions, as east and north.
constexpr std::array<Vec2, 14> kCorners{{{0, 64},
                                         {128, 64},
                                         {128, -64},
                                         {0, -64},
                                         {0, -128},
                                         {-64, -128},
                                         {-64, -64},
                                         {-128, -64},
                                         {-128, 0},
                                         {-192, 0},
                                         {-192, 64},
                                         {-64, 64},
                                         {-64, 0},
                                         {0, 0}}};
/// The stick points at the road's centre line this far ahead.
constexpr float kLookAhead = 14;
constexpr double kLongestStretchSeconds = 20;

}  // namespace

TownTour::TownTour() {
    _game.Start(FullyOwnedTown());
}

void TownTour::Frame(const std::function<void()>& draw) {
    Steer();
    Runtime().Frame(_game.frameSeconds, draw);
}

int TownTour::Rounds() const {
    return _cornersPassed / std::ssize(kCorners);
}

void TownTour::Steer() {
    const Vec2 here(_game.Position().x, _game.Position().z);
    const Vec2 next = kCorners[_cornersPassed % kCorners.size()];
    // Adding the size less one finds the corner before without going below zero: at count 0 the
    // road runs from the last corner, (0, 0), to (0, 64).
    const Vec2 along = glm::normalize(next - kCorners[(_cornersPassed + kCorners.size() - 1) % kCorners.size()]);
    const float metresLeft = glm::dot(next - here, along);
    // On the road from (0, 0) to (0, 64), a car at (3, 20) has 44 metres left, so it aims at (0,
    // 34), which pulls it back to the centre line. Near a corner the aim runs past it by up to the
    // look-ahead.
    _game.PushStick(glm::normalize(next + along * (kLookAhead - metresLeft) - here));

    const double now = Runtime().Time().Now();
    if (metresLeft < kLookAhead) {
        ++_cornersPassed;
        _lastCornerTime = now;
    } else if (now - _lastCornerTime > kLongestStretchSeconds) {
        throw Engine::FatalError(fmt::format("the tour is stuck at {:.0f}, {:.0f}", here.x, here.y));
    }
}

}  // namespace Bench
