#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "support/game_fixture.h"
#include "support/screen_rects.h"

namespace {

using Engine::Rect;
using Engine::Vec2;

/// What a rounded edge or the reach of a thumb may stick out by, in the canvas's units.
constexpr float kSlack = 4;

class ScreenFit : public GameFixture {
protected:
    /// Every button that a thumb can reach lies wholly on the screen, and no two of them cover each other.
    void ExpectEveryButtonFits(const std::string& where) {
        const Vec2 screen = glm::vec2(options.runtime.screenSize);
        const float slack = kSlack * std::min(screen.x, screen.y) / Engine::Canvas::kShorterSide;
        std::vector<std::pair<std::string, Rect>> shown;
        for (const Engine::ReachableButton& reachable : Get<Engine::CanvasSystem>().ReachableButtons()) {
            if (!IsOnScreenCanvas(reachable.button->Object())) continue;
            const Rect pixels = ShownPixelsOf(reachable.button->RectTransform());
            const std::string name = where + ": " + reachable.name;
            EXPECT_TRUE(pixels.x >= -slack && pixels.y >= -slack && pixels.x + pixels.width <= screen.x + slack &&
                        pixels.y + pixels.height <= screen.y + slack)
                << name << " reaches past the screen";
            for (const auto& [other, otherPixels] : shown) {
                const Rect both = Overlap(pixels, otherPixels);
                EXPECT_TRUE(both.width <= slack || both.height <= slack) << name << " covers " << other;
            }
            shown.emplace_back(name, pixels);
        }
        EXPECT_FALSE(shown.empty()) << where;
    }
};

TEST_F(ScreenFit, EveryPanelFitsEveryPhoneUprightAndOnItsSide) {
    const struct {
        const char* opener;
        std::vector<const char*> tabs;
    } panels[] = {
        {"MissionsButton", {}},       {"ShopButton", {}},
        {"SkillsButton", {}},         {"CollectionButton", {"Drivers", "Finds"}},
        {"RunningRewardsButton", {}}, {"DrivingRewardsButton", {}},
        {"SettingsButton", {}},
    };
    for (const glm::ivec2 phone : kPhones) {
        options.runtime.screenSize = phone;
        SavedGame save = SavedGame::AfterIntro();
        save.money = 250'000;
        Start(save);
        const std::string size = std::to_string(phone.x) + " x " + std::to_string(phone.y);
        ExpectEveryButtonFits(size + ", the town");
        for (const auto& panel : panels) {
            ASSERT_TRUE(Tap(panel.opener)) << size << ", " << panel.opener;
            StepSeconds(1);
            ExpectEveryButtonFits(size + ", " + panel.opener);
            for (const char* tab : panel.tabs) {
                ASSERT_TRUE(Tap(tab)) << size << ", " << tab;
                StepSeconds(1);
                ExpectEveryButtonFits(size + ", " + panel.opener + ", " + tab);
            }
            ASSERT_TRUE(Tap("Close")) << size << ", " << panel.opener;
            StepSeconds(1);
        }
        Close();
    }
}

TEST_F(ScreenFit, TheShowroomARaceAndItsResultFitEveryPhone) {
    for (const glm::ivec2 phone : kPhones) {
        options.runtime.screenSize = phone;
        const std::string size = std::to_string(phone.x) + " x " + std::to_string(phone.y);
        SavedGame save = SavedGame::AfterIntro();
        save.money = 250'000;
        Start(save);
        ASSERT_TRUE(player.UsePad(PadOf("Metro Cab Stand"))) << size;
        ExpectEveryButtonFits(size + ", the showroom");
        ASSERT_TRUE(Tap("Mall")) << size;
        ASSERT_TRUE(player.GetIn()) << size;

        ASSERT_TRUE(pastimes.Start("race")) << size;
        ExpectEveryButtonFits(size + ", the race");
        ASSERT_TRUE(pastimes.DriveTheCourse()) << size;
        ASSERT_TRUE(StepUntil([this] { return Offers("Continue"); }, 5)) << size;
        StepSeconds(1);
        ExpectEveryButtonFits(size + ", the race's result");
        Close();
    }
}

}  // namespace
