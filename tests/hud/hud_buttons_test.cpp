/*
 * Works the HUD's buttons, balances and settings the way a player does, by tapping them by name
 * and looking at what is offered and shown afterwards. Half a second is usually stepped after a
 * tap, so that a panel has finished opening or closing before it is judged. One table of panel
 * buttons serves both the open game and the introduction, where part of them are locked.
 */
#include "engine/platform/device.h"
#include "engine/ui/image.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "foundation/managers/i_balance_manager.h"
#include "foundation/managers/i_settings_manager.h"
#include "hud/game_ui.h"
#include "hud/hud_fixture.h"
#include "hud/info_bubble.h"
#include "hud/missions_view.h"
#include "hud/settings_view.h"
#include "hud/ui_button.h"
#include "progression/collection/collection_view.h"
#include "progression/milestones/driving_milestones_view.h"
#include "progression/milestones/running_milestones_view.h"
#include "progression/shop/shop_view.h"
#include "progression/skills/i_skills_controller.h"
#include "progression/skills/skills_view.h"

namespace {

using namespace Engine;
using namespace Game;

class HudButtonsTest : public HudFixture {
protected:
    // waitsForIntro marks the buttons that stay locked until the introduction is over; isOpen asks
    // the view anew on each call.
    struct PanelButton {
        std::string name;
        std::function<bool()> isOpen;
        bool waitsForIntro;
    };

    std::vector<PanelButton> PanelButtons() {
        // The closures refer to the views themselves, so a list must not outlive the views it was
        // made from.
        const auto watch = [](auto& view) { return [&view] { return view.IsVisible(); }; };
        return {{"MissionsButton", watch(Get<UI::MissionsView>()), true},
                {"CollectionButton", watch(Get<Collection::CollectionView>()), true},
                {"RunningRewardsButton", watch(Get<Milestones::RunningMilestonesView>()), true},
                {"DrivingRewardsButton", watch(Get<Milestones::DrivingMilestonesView>()), true},
                {"ShopButton", watch(Get<Shop::ShopView>()), true},
                {"SkillsButton", watch(Get<Skills::SkillsView>()), false},
                {"SettingsButton", watch(Get<Settings::SettingsView>()), false}};
    }

    Slider& Switch(std::string_view name) { return *Scene().Find(name)->Get<Slider>(); }
};

TEST_F(HudButtonsTest, EveryButtonOpensItsPanelWhichShieldsTheRestUntilItIsClosed) {
    Start(OnTheLawn());
    for (const glm::ivec2 size : {glm::ivec2{360, 640}, {1080, 540}, {1080, 2340}}) {
        Get<Screen>().Resize(size);
        for (const PanelButton& button : PanelButtons()) {
            SCOPED_TRACE(button.name + " at width " + std::to_string(size.x));
            ASSERT_TRUE(Tap(button.name));
            StepSeconds(0.5f);
            EXPECT_TRUE(button.isOpen());
            // The button that opened the panel is in this list as well, so it can't be tapped a
            // second time behind its own panel.
            for (const PanelButton& other : PanelButtons()) EXPECT_FALSE(Offers(other.name)) << other.name;
            EXPECT_TRUE(Shows("32,500"));

            ASSERT_TRUE(Tap("Close"));
            StepSeconds(0.5f);
            EXPECT_FALSE(button.isOpen());
            EXPECT_FALSE(Offers("Close"));
        }
    }
}

TEST_F(HudButtonsTest, TheIntroductionLocksAllButSkillsAndSettings) {
    // Started without a save from after the introduction, so the locks are still in place.
    Start();
    EXPECT_FALSE(Offers("AddCash"));
    const int& clicks = CountSound("button");
    for (const PanelButton& button : PanelButtons()) {
        SCOPED_TRACE(button.name);
        // Taken anew for each button, since the taps of earlier rounds are in the total too.
        const int clicksBefore = clicks;
        ASSERT_TRUE(Tap(button.name));
        EXPECT_EQ(clicks, clicksBefore + 1);
        EXPECT_EQ(button.isOpen(), !button.waitsForIntro);
        // The two unlocked buttons open a real panel, which has to be closed before the next one
        // can be tapped.
        if (!button.waitsForIntro) {
            ASSERT_TRUE(Tap("Close"));
            continue;
        }
        StepSeconds(0.3f);
        EXPECT_TRUE(Shows("Follow the arrow first!"));
        // A second tap on a locked button puts its message away again instead of renewing it.
        ASSERT_TRUE(Tap(button.name));
        StepSeconds(0.3f);
        EXPECT_FALSE(Shows("Follow the arrow first!"));
    }
}

TEST_F(HudButtonsTest, EachNewSkillIsGreetedForFiveSeconds) {
    Start(OnTheLawn());
    const auto& bubble = Get<UI::GameUI>().SkillsButton().InfoBubble().IsVisible();
    const int& chimes = CountSound("unlocked");

    Get<Skills::ISkillsController>().UnlockSkills({Skills::SkillId::Playing});
    StepSeconds(3);
    Get<Skills::ISkillsController>().UnlockSkills({Skills::SkillId::Running});
    // 7.9 seconds in, the first greeting would have ended at 5, but the second skill came at 3 and
    // moves the end to 8. The checks fall just before and just after that.
    StepSeconds(4.9f);
    EXPECT_TRUE(bubble.Value());
    StepSeconds(0.2f);
    EXPECT_FALSE(bubble.Value());
    EXPECT_EQ(chimes, 2);
}

TEST_F(HudButtonsTest, ACollectableButtonPulsesAndComesToRestAgain) {
    Start(OnTheLawn());
    UI::UIButton& button = Get<UI::GameUI>().ShopButton();

    button.SetCollectable(true);
    StepSeconds(0.15f);
    // Repeating the state halfway up must not start another pulse. A single one peaks at 1.05
    // after 0.3 seconds and is back at 1 after 0.6; two overlapping ones would miss these values.
    button.SetCollectable(true);
    StepSeconds(0.15f);
    EXPECT_NEAR(button.Transform().LocalScale().x, 1.05f, 0.001f);
    EXPECT_TRUE(button.Badge().Enabled());
    StepSeconds(0.3f);
    EXPECT_NEAR(button.Transform().LocalScale().x, 1, 0.001f) << "a second pulse is running";

    // Lets the next pulse get under way, so that switching off has to bring a moving button back
    // to its exact size.
    StepSeconds(0.1f);
    button.SetCollectable(false);
    StepSeconds(0.1f);
    EXPECT_EQ(button.Transform().LocalScale(), kOne);
    EXPECT_FALSE(button.Badge().Enabled());
}

TEST_F(HudButtonsTest, BalancesAreShownAndLeadToTheirPlaceInTheShop) {
    Start(OnTheLawn());
    // No frame is stepped before the check, so the shown balance has to follow the change at once.
    Get<IBalanceManager>().Coins().Set(1234567);
    EXPECT_TRUE(Shows("1,234,567"));

    const auto& list = *Get<Shop::ShopView>().Object().GetInChildren<ScrollView>();
    // Cash has its own place in the list at 0.1, while coins and gems both lead to 0.
    for (const auto& [name, position] : {std::pair{"AddCash", 0.1f}, {"AddCoin", 0}, {"AddGem", 0}}) {
        ASSERT_TRUE(Tap(name));
        StepSeconds(0.5f);
        EXPECT_TRUE(Get<Shop::ShopView>().IsVisible()) << name;
        EXPECT_NEAR(list.VerticalNormalizedPosition(), position, 0.001f) << name;
        ASSERT_TRUE(Tap("Close"));
    }
}

TEST_F(HudButtonsTest, EachSwitchFlipsItsOwnSettingAndRemembersIt) {
    Start(OnTheLawn());
    using Setting = Property<bool>& (ISettingsManager::*)();
    // Pointers to members instead of references to the settings, so that the same table can be
    // applied to the manager found after the restart.
    const std::pair<const char*, Setting> switches[] = {{"SoundSwitch", &ISettingsManager::Sounds},
                                                        {"HapticsSwitch", &ISettingsManager::Haptics},
                                                        {"ShadowsSwitch", &ISettingsManager::Shadows}};
    ASSERT_TRUE(Tap("SettingsButton"));
    StepSeconds(0.5f);
    for (const auto& [name, setting] : switches) {
        const Property<bool>& isOn = (Get<ISettingsManager>().*setting)();
        // Each setting must still be on when its turn comes, which also shows that no earlier
        // switch has turned it off.
        ASSERT_TRUE(isOn.Value()) << name;
        TapAt(Switch(name).Transform().Position());
        EXPECT_FALSE(isOn.Value()) << name;
    }

    // From here on everything is read anew, both the stored setting and the position of its
    // switch.
    Restart();
    for (const auto& [name, setting] : switches) {
        EXPECT_FALSE((Get<ISettingsManager>().*setting)().Value()) << name;
        EXPECT_EQ(Switch(name).Value(), 0) << name;
    }
}

TEST_F(HudButtonsTest, ThePrivacyButtonOpensThePolicy) {
    Start();
    // Counting starts before the tap, and only the end of the page's address matters.
    const int& opened = Count(
        Get<Device>().OnPageOpened().Where([](const std::string& page) { return page.ends_with("/privacy-policy"); }));
    ASSERT_TRUE(Tap("SettingsButton"));
    ASSERT_TRUE(Tap("Privacy"));
    EXPECT_EQ(opened, 1);
}

}  // namespace
