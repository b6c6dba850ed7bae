#pragma once

#include <gmock/gmock.h>

#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/scene.h"
#include "game/objects/car.h"
#include "game/objects/parking.h"
#include "progression/skills/skill_id.h"
#include "support/played_game.h"

/// The real town with a player in it, and with its streets swept of pick-ups so that sums come out exact.
class ActivityFixture : public PlayedGame {
protected:
    using Vec3 = Engine::Vec3;
    using SkillId = Game::Skills::SkillId;

    static constexpr std::int64_t kStartCash = 32500;

    /// Past the introduction, at the wheel of a hatchback.
    static SavedGame DrivingAt(Vec3 position, float heading = 0);

    void Begin(const SavedGame& save);
    /// Starts again after Close or Kill.
    void ComeBack();

    Game::Objects::Parking& BayOf(std::string_view place) const { return Find<Game::Objects::Parking>(place); }
    /// What the navigation arrow leads to, or null.
    const Game::Objects::DestinationArrow* Goal() const;
    bool HasSkill(SkillId skill) const;
    static float Distance(const Engine::Component& a, const Engine::Component& b);

    bool ParkIn(Game::Objects::Parking& bay);
    /// A cab arrives in the showroom, as from the shop, and the player taps `choice`.
    bool ReceiveCar(std::string_view choice);
    /// Whether pushing the stick for a moment gets the car anywhere.
    bool CarAnswersTheStick();

    /// What analytics has heard since the last start, such as "Book Club started" or "Book Club completed 4000".
    std::vector<std::string> reports;

private:
    Engine::Lifetime _listening;
};
