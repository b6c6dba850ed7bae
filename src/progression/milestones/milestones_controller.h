#pragma once

#include <optional>
#include <vector>

#include "engine/core/lifetime.h"
#include "foundation/services/controller_with_repository.h"
#include "game/forward.h"
#include "progression/milestones/i_milestones_controller.h"

namespace Engine {
class AppLifecycle;
class FrameTime;
}  // namespace Engine

namespace Game::Milestones {

struct MilestonesRepository {
    /// The metres counted.
    float Value = 0;
    /// In the order they were collected.
    std::vector<int> CollectedIndices;

    template <class Fields>
    void Describe(Fields& field) {
        field("Value", Value);
        field("CollectedIndices", CollectedIndices);
    }
};

/// What the two distance tracks share. A track only says whom it follows, and which panel and button are its own.
/// During the introduction it is stored only as each mission completes, like the rest of the game.
class MilestonesController : public Common::Controllers::ControllerWithRepository<MilestonesRepository>,
                             public virtual IMilestonesController,
                             public IInitializable,
                             public IDisposable {
public:
    void Inject(Container& container);
    void Initialize() override;
    void Dispose() override;

    float Distance() const override { return _repository.Value; }
    int FocusIndex() const override;
    bool CheckForCollection() override;
    bool IsCollected(int index) const override;
    void Collect(int index, Vec3 position) override;

protected:
    /// Whose movement counts in this frame, or null.
    virtual const Transform* Traveller() const = 0;
    virtual UI::UIButton& HudButton() const = 0;

    Controllers::IPlayerStateController* _playerStateController = nullptr;
    UI::GameUI* _gameUI = nullptr;

private:
    std::string RepoKey() const override { return Config().Id; }
    void Save() override;

    void Step();
    void ShowDistance();
    void ReadyToCollect();
    /// The first milestone that is reached and not collected.
    std::optional<int> FirstWaiting() const;

    Controllers::IGameController* _gameController = nullptr;
    Skills::ISkillsController* _skillsController = nullptr;
    Rewards::IRewardsController* _rewardsController = nullptr;
    IAudioManager* _audioManager = nullptr;
    AppLifecycle* _appLifecycle = nullptr;
    Scheduler* _timers = nullptr;
    const FrameTime* _time = nullptr;

    std::optional<Vec3> _lastPosition;
    double _lastTextUpdateTime = 0;
    Scope _disposables;
};

}  // namespace Game::Milestones
