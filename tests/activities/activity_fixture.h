#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "support/game_fixture.h"

/// The real town with a player in it, and with its streets swept of pick-ups so that sums come out exact.
class ActivityFixture : public GameFixture {
protected:
    using Vec3 = Engine::Vec3;

    void Begin(const SavedGame& save);
    /// Starts again after Close or Kill.
    void ComeBack();

    static float Distance(const Engine::Component& a, const Engine::Component& b);

    bool ParkIn(Game::Objects::Parking& bay);
    /// A cab arrives in the showroom, as from the shop, and the player taps `choice`.
    bool ReceiveCar(std::string_view choice);
    /// Whether pushing the stick for a moment gets the car anywhere.
    bool CarAnswersTheStick();

    /// What analytics has heard since the last start, such as "Book Club started" or "Book Club completed 4000".
    std::vector<std::string> reports;
};
