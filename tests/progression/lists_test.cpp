/*
 * Opens the progression lists one after the other in a low window, and checks that they start at
 * their first row, hide what lies outside and can be swiped to their last row.
 */
#include "progression/progression_fixture.h"

namespace {

using Lists = ProgressionFixture;

TEST_F(Lists, OpenAtTheirStartAndScrollAndClip) {
    struct Case {
        const char* hudButton;
        const char* tab;
        const char* first;
        const char* last;
        // Has the sign that moves the list on from its start: the first two lists need an upward
        // swipe, the others a downward one.
        float swipe;
    };
    constexpr float kUp = 0.4f, kDown = -0.4f;
    const Case cases[] = {
        {"SkillsButton", nullptr, "Stretch your legs", "Getting Rich", kUp},
        {"ShopButton", nullptr, "Starter Kit", "$9.99", kUp},
        {"RunningRewardsButton", nullptr, "First Steps", "12,000M", kDown},
        {"DrivingRewardsButton", nullptr, "Learner Plates", "100,000M", kDown},
        {"CollectionButton", "Cars", "Pip Hatch", "Comet GT", kDown},
        {"CollectionButton", "Drivers", "Rookie Rae", "Ace Avery", kDown},
        {"CollectionButton", "Finds", "Lucky Finds", "Gem Hunter", kDown},
    };
    // Held sideways, every list is longer than its window.
    options.runtime.screenSize = {1080, 540};
    Start(OnTheOpenRoad());

    for (const Case& list : cases) {
        SCOPED_TRACE(list.first);
        // The second round shows that a list is put back when it is opened again.
        for (int round = 0; round < 2; ++round) {
            Open(list.hudButton);
            if (list.tab) Tap(list.tab);
            EXPECT_TRUE(Shows(list.first));
            EXPECT_FALSE(Shows(list.last));
            // Ten swipes are meant to be more than enough. The list has to stop at its end, or the
            // last row would be carried out of sight again.
            for (int i = 0; i < 10; ++i) Swipe(list.swipe);
            EXPECT_FALSE(Shows(list.first));
            EXPECT_TRUE(Shows(list.last));
            ASSERT_TRUE(Tap("Close"));
        }
    }
}

}  // namespace
