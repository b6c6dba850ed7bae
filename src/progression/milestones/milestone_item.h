#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/data/collection_default_icon.h"
#include "game/forward.h"
#include "progression/milestones/milestones_config.h"

namespace Game::Milestones {

/// One row of a track's panel. It only ever moves forward: from out of reach, to ready, to collected.
class MilestoneItem final : public Component {
public:
    struct Setup {
        GameObject& collectedObject;
        Label& title;
        Label& description;
        Label& milestone;
        Image& rewardIcon;
        Button& collectButton;
    };

    explicit MilestoneItem(const Setup& setup);

    const MilestoneData& Data() const { return _data; }
    void Init(const MilestoneData& data);
    /// A tap on the collect button runs `onCollect` with the button's position.
    void SetState(float distance, bool collected, std::function<void(Vec3)> onCollect);
    void SetReadyToCollect();
    void SetCollected();
    void SetMilestoneText(std::string text);

    void Inject(Container& container) override;

private:
    Sprite RewardIcon() const;

    GameObject& _collectedObject;
    Label& _title;
    Label& _description;
    Label& _milestone;
    Image& _rewardIcon;
    Button& _collectButton;

    const std::vector<Game::Data::CollectionDefaultIcon>* _defaultIcons = nullptr;
    const SceneList<Objects::Car>* _cars = nullptr;
    const SceneList<Drivers::Driver>* _drivers = nullptr;

    MilestoneData _data;
    Subscription _click;
};

}  // namespace Game::Milestones
