#pragma once

#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "hud/game_ui.h"
#include "hud/ui_button.h"
#include "progression/collection/i_collection_controller.h"
#include "support/game_fixture.h"

/// The real game, with ways to read and to work the rows of a panel.
class ProgressionFixture : public GameFixture {
protected:
    using Kind = Game::CollectionType;

    static constexpr const char* kCollectionsKey = "Colkelajndakndoiaasdad";
    static constexpr const char* kSkillsKey = "skajndsajndkasnjasadaw";
    /// Long enough for a currency to fly to its counter and be counted up.
    static constexpr float kGrantSeconds = 3.5f;
    /// On an empty stretch of road, away from every pick-up.
    static constexpr Engine::Vec3 kOpenRoad{-128, 0, -120};

    static SavedGame OnTheOpenRoad() { return SavedGame::AfterIntro().StandingAt(kOpenRoad); }

    Game::UI::GameUI& Hud() const { return Get<Game::UI::GameUI>(); }

    /// The total of that kind's collection; for cars and drivers, of template 0.
    std::int64_t Counted(Kind kind) const {
        Game::Collection::CollectionConfig everything;
        everything.Type = kind;
        everything.CollectionMilestones.emplace_back().Goal = 100'000;
        return Get<Game::Collection::ICollectionController>().GetProgress(everything);
    }

    /// Taps a button of the HUD, and waits until its panel lets go of its list.
    void Open(std::string_view hudButton) {
        ASSERT_TRUE(Tap(hudButton));
        StepSeconds(1.2f);
    }

    void RunTo(Engine::Vec3 goal) { EXPECT_TRUE(player.WalkTo(goal)); }

    /// Drags the open panel's list by a fraction of the screen's height; a positive one moves the rows up.
    void Swipe(float fraction) {
        const Engine::Vec2 size = Get<Engine::Screen>().Size();
        const Engine::Vec2 from = size * Engine::Vec2(0.5f, 0.3f - fraction / 2);
        Drag(from, from + Engine::Vec2(0, size.y * fraction));
    }

    /// The texts of a row's labels that are switched on.
    static std::vector<std::string> TextsOf(const Engine::GameObject& row) {
        std::vector<std::string> texts;
        for (const Engine::Label* label : row.GetAllInChildren<Engine::Label>(Engine::Search::ActiveOnly)) {
            if (label->Enabled()) texts.push_back(label->Text());
        }
        return texts;
    }

    /// The object of the first `Item` in `View` that shows `text`.
    template <class View, class Item>
    Engine::GameObject& Row(const std::string& text) const {
        for (const Item* item : Get<View>().Object().template GetAllInChildren<Item>()) {
            if (testing::Value(TextsOf(item->Object()), testing::Contains(text))) return item->Object();
        }
        throw std::runtime_error("no row shows " + text);
    }

    /// Taps a row's button. False if it has none that a finger can reach.
    bool TapIn(const Engine::GameObject& row) { return Tap(*row.GetInChildren<Engine::Button>()); }
};
