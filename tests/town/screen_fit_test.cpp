#include <gmock/gmock.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/canvas_system.h"
#include "engine/ui/graphic.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "progression/collection/collection_item.h"
#include "support/game_fixture.h"
#include "support/scene_search.h"
#include "support/screen_rects.h"

namespace {

using Engine::Rect;
using Engine::Vec2;

/// What a rounded edge or the reach of a thumb may stick out by, in the canvas's units.
constexpr float kSlack = 4;

/// Whether a widget is drawn: it, its object and every canvas above it are on, and nothing above it fades it out.
bool IsDrawn(const Engine::Graphic& graphic) {
    if (!graphic.Enabled() || !graphic.Object().IsActive() || graphic.Alpha() <= 0) return false;
    for (const Engine::GameObject* above = &graphic.Object(); above; above = above->Parent()) {
        if (const auto* canvas = above->Get<Engine::Canvas>(); canvas && !canvas->Enabled()) return false;
        if (const auto* group = above->Get<Engine::CanvasGroup>(); group && group->Alpha() <= 0) return false;
    }
    return true;
}

/// The names from the root down, to tell the reader which widget it is.
std::string PathOf(const Engine::GameObject& object) {
    const Engine::GameObject* parent = object.Parent();
    return parent ? PathOf(*parent) + "/" + object.Name() : object.Name();
}

class ScreenFit : public GameFixture {
protected:
    bool IsOnScreen(const Rect& pixels) const {
        const Vec2 screen = glm::vec2(options.runtime.screenSize);
        const float slack = kSlack * std::min(screen.x, screen.y) / Engine::Canvas::kShorterSide;
        return pixels.x >= -slack && pixels.y >= -slack && pixels.x + pixels.width <= screen.x + slack &&
               pixels.y + pixels.height <= screen.y + slack;
    }

    /// Everything drawn on the screen lies wholly on it, but for what a list's window cuts off.
    void ExpectEverythingDrawnFits(const std::string& where) {
        for (const Engine::Graphic* graphic : AllActive<Engine::Graphic>(Scene())) {
            if (!IsOnScreenCanvas(graphic->Object()) || !IsDrawn(*graphic)) continue;
            const Rect shown = ShownPixelsOf(graphic->RectTransform());
            if (shown.width > 0 && shown.height > 0) {
                EXPECT_TRUE(IsOnScreen(shown)) << where << ": " << PathOf(graphic->Object()) << " runs off the screen";
            }
        }
    }

    /// Every button that a thumb can reach lies wholly on the screen, and no two of them cover each other.
    void ExpectEveryButtonFits(const std::string& where) {
        const Vec2 screen = glm::vec2(options.runtime.screenSize);
        const float slack = kSlack * std::min(screen.x, screen.y) / Engine::Canvas::kShorterSide;
        std::vector<std::pair<std::string, Rect>> shown;
        for (const Engine::ReachableButton& reachable : Get<Engine::CanvasSystem>().ReachableButtons()) {
            if (!IsOnScreenCanvas(reachable.button->Object())) continue;
            const Rect pixels = ShownPixelsOf(reachable.button->RectTransform());
            const std::string name = where + ": " + reachable.name;
            EXPECT_TRUE(IsOnScreen(pixels)) << name << " reaches past the screen";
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
            ExpectEverythingDrawnFits(size + ", " + panel.opener);
            for (const char* tab : panel.tabs) {
                ASSERT_TRUE(Tap(tab)) << size << ", " << tab;
                StepSeconds(1);
                ExpectEveryButtonFits(size + ", " + panel.opener + ", " + tab);
                ExpectEverythingDrawnFits(size + ", " + panel.opener + ", " + tab);
            }
            ASSERT_TRUE(Tap("Close")) << size << ", " << panel.opener;
            StepSeconds(1);
        }
        Close();
    }
}

TEST_F(ScreenFit, EveryCollectionRowShowsWholeOnAnUprightPhone) {
    for (const glm::ivec2 phone : kPhones) {
        if (phone.x > phone.y) continue;
        options.runtime.screenSize = phone;
        Start(SavedGame::AfterIntro());
        const std::string size = std::to_string(phone.x) + " x " + std::to_string(phone.y);
        ASSERT_TRUE(Tap("CollectionButton")) << size;
        for (const char* tab : {"Cars", "Drivers", "Finds"}) {
            ASSERT_TRUE(Tap(tab)) << size << ", " << tab;
            StepSeconds(1);
            const auto rows = AllActive<Game::Collection::CollectionItem>(Scene());
            EXPECT_FALSE(rows.empty()) << size << ", " << tab;
            for (const auto* row : rows) {
                const Engine::RectTransform& rect = Engine::RectTransform::Of(row->Object());
                EXPECT_NEAR(ShownPixelsOf(rect).height, PixelsOf(rect).height, 1)
                    << size << ", " << tab << ": " << row->Config().Title << " is cut off";
            }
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
