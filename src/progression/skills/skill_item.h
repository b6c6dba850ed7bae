/*
 * Ties one skill to the scene objects that display it. Init fills the whole row and keeps a copy
 * of the data, while SetUnlocked changes only the lock.
 */
#pragma once

#include "engine/scene/component.h"
#include "game/forward.h"
#include "progression/skills/skills_config.h"

namespace Game::Skills {

/// One row of the skills panel.
class SkillItem final : public Component {
public:
    struct Setup {
        GameObject& lockedObject;
        Image& image;
        Label& title;
        Label& description;
    };

    explicit SkillItem(const Setup& setup);

    const SkillData& Data() const { return _data; }
    void Init(const SkillData& data, bool unlocked);
    void SetUnlocked(bool unlocked);

private:
    GameObject& _lockedObject;
    Image& _image;
    Label& _title;
    Label& _description;
    // Holds defaults until Init, so before then Data() reports the id Running.
    SkillData _data;
};

}  // namespace Game::Skills
