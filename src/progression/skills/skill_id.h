#pragma once

namespace Game::Skills {

/// The badges for doing something for the first time. Saves hold the numbers. Nothing unlocks those from Fighting on.
enum class SkillId {
    Running = 0,
    Driving = 1,
    Building = 2,
    Riding = 3,
    Hiring = 4,
    IdleEarning = 5,
    Racing = 6,
    Collecting = 7,
    MazeSolving = 8,
    Playing = 9,
    PlayingMissions = 10,
    DistanceMilestones = 11,
    Fighting = 12,
    Cutting = 13,
    Fishing = 14,
    Swimming = 15,
    Flying = 16,
    Shooting = 17,
    Surviving = 18,
    GettingRich = 19,
};

}  // namespace Game::Skills
