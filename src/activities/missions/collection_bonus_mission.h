#pragma once

#include <array>

#include "activities/missions/bonus_mission.h"
#include "activities/missions/mission_pickups.h"

namespace Game::Missions {

/// A field of coins with a rare special pick-up among them. Taking the last one completes it, and so does leaving.
/// The player stays where the run ends.
class CollectionBonusMission final : public BonusMission {
public:
    /// Metres between neighbouring pick-ups.
    static constexpr float kSpacing = 3;

    struct Setup {
        BonusMission::Setup bonus;
        /// The north-west corner, where the first pick-up lies, and the south-east one, which the field stops short of.
        std::array<const Engine::Transform*, 2> points;
    };

    explicit CollectionBonusMission(const Setup& setup) : BonusMission(setup.bonus), _points(setup.points) {}

    void Play() override;

private:
    void Inject(Container& container) override;
    bool CancelFinishes() const override { return true; }

    void CreateField();
    const Collection::CollectionObject& CoinTemplate() const;
    void Lay(const Collection::CollectionObject& original, Vec3 position);

    std::array<const Engine::Transform*, 2> _points;
    const SceneList<Collection::CollectionObject>* _collectionObjects = nullptr;
    MissionPickups _missionObjects;
    int _collectedCount = 0;
};

}  // namespace Game::Missions
