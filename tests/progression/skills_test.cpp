/*
 * Checks that unlocking skills reaches the panel's rows, the update event and the stored record,
 * and that all of it is read back after a restart.
 */
#include "engine/platform/preference_store.h"
#include "progression/progression_fixture.h"
#include "progression/skills/i_skills_controller.h"
#include "progression/skills/skill_item.h"
#include "progression/skills/skills_view.h"

namespace {

using namespace Game::Skills;

class Skills : public ProgressionFixture {
protected:
    // The title must belong to an existing row, or Row throws.
    bool LooksLocked(const std::string& title) const {
        return Row<SkillsView, SkillItem>(title).FindChild("Locked")->IsActiveSelf();
    }
};

TEST_F(Skills, UnlockOnceShowInThePanelAndSurviveARestart) {
    Start(SavedGame::AfterIntro().WithRecord(kSkillsKey, R"({"UnlockedSkills":[0]})"));
    EXPECT_FALSE(LooksLocked("Running"));
    EXPECT_TRUE(LooksLocked("Racing"));

    // A reference to a running count, so it is read again after the unlocks below.
    const int& updates = Count(Get<ISkillsController>().Updated());
    Get<ISkillsController>().UnlockSkills({SkillId::Racing, SkillId::Running, SkillId::Driving});
    Get<ISkillsController>().UnlockSkills({SkillId::Racing});
    EXPECT_EQ(updates, 1);
    EXPECT_FALSE(LooksLocked("Racing"));
    // Running, 0, was stored already and is not added twice; new skills follow in the order they
    // were asked for. The second call brings nothing new, so it raises no update.
    EXPECT_EQ(StoredText(kSkillsKey), R"({"UnlockedSkills":[0,6,1]})");

    Restart();
    EXPECT_FALSE(LooksLocked("Racing"));
    EXPECT_TRUE(LooksLocked("Hiring"));
    EXPECT_EQ(Get<SkillsView>().Object().GetAllInChildren<SkillItem>().size(), 20u);
}

}  // namespace
