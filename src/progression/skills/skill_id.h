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

/// Whether the number names a badge. A badge added to the list must be added here too, as the compiler reminds.
constexpr bool IsKnown(SkillId id) {
    switch (id) {
        case SkillId::Running:
        case SkillId::Driving:
        case SkillId::Building:
        case SkillId::Riding:
        case SkillId::Hiring:
        case SkillId::IdleEarning:
        case SkillId::Racing:
        case SkillId::Collecting:
        case SkillId::MazeSolving:
        case SkillId::Playing:
        case SkillId::PlayingMissions:
        case SkillId::DistanceMilestones:
        case SkillId::Fighting:
        case SkillId::Cutting:
        case SkillId::Fishing:
        case SkillId::Swimming:
        case SkillId::Flying:
        case SkillId::Shooting:
        case SkillId::Surviving:
        case SkillId::GettingRich:
            return true;
    }
    return false;
}

}  // namespace Game::Skills
