#pragma once

#include <gmock/gmock.h>

#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/label.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/car_mall.h"
#include "game/objects/parking.h"
#include "game/objects/player.h"
#include "hud/action_container.h"
#include "hud/info_view.h"
#include "progression/skills/i_skills_controller.h"
#include "support/game_session.h"
#include "support/log_capture.h"
#include "support/newcomer.h"
#include "support/pastimes.h"
#include "support/place_matchers.h"
#include "support/printers.h"
#include "support/scene_search.h"
#include "support/spots.h"

/// A test of the real game, with the autoplayer at the joystick and short ways to what the player owns. The log is
/// taken first, so that it is still there when the game is torn down.
class GameFixture : public testing::Test, public LogCapture, public GameSession {
protected:
    using SkillId = Game::Skills::SkillId;

    /// With a car and a driver in the first garage.
    static SavedGame Staffed(bool isDriving = false) {
        return SavedGame::AfterIntro()
            .WithCar(0, "Pip Hatch", Spots::kGarageA)
            .WithDriver(0, "Rookie Rae", Spots::kGarageA)
            .WithStaffedGarage("Garage A", isDriving);
    }

    /// Each counts in the order in which the player came by them.
    Game::Objects::Car& OwnedCar(int index = 0) const { return *Progress().Cars().Items().at(index); }
    Game::Drivers::Driver& HiredDriver(int index = 0) const { return *Progress().Drivers().Items().at(index); }

    /// Owned or not.
    Game::Drivers::DriverGarage& Garage(std::string_view name = "Garage A") const {
        return Find<Game::Drivers::DriverGarage>(name);
    }
    Game::Objects::Parking& MallBay(int index) const { return *Get<Game::Objects::CarMall>().Parkings().at(index); }
    /// The first bay, or the first pad, at or below the object of that name.
    Game::Objects::Parking& BayOf(std::string_view place) const { return Find<Game::Objects::Parking>(place); }
    Game::UI::ActionContainer& PadOf(std::string_view owner) const { return Find<Game::UI::ActionContainer>(owner); }

    bool HasSkill(SkillId skill) const { return Get<Game::Skills::ISkillsController>().IsUnlocked(skill); }
    std::string Whereabouts() const { return player.Whereabouts(); }

    template <class List>
    static std::vector<std::string> NamesOf(const List& owned) {
        std::vector<std::string> names;
        for (const auto& each : owned.Items()) names.push_back(each->Name());
        return names;
    }

    /// How often `event` is raised from now on.
    template <class T>
    const int& Count(const Engine::Observable<T>& event) {
        int& count = _counts.emplace_back();
        event.Subscribe(lifetime, [&count] { ++count; });
        return count;
    }

    /// Every text that the toast shows from now on, in order, though it be for a frame while the autoplayer is busy.
    const std::vector<std::string>& WatchToasts() {
        const auto& toast = Get<Game::UI::InfoView>();
        const auto& text = *toast.Object().GetInChildren<Engine::Label>();
        const auto& group = *toast.Object().Get<Engine::CanvasGroup>();
        auto watch = [this, &text, &group, shown = std::string()]() mutable {
            if (group.Alpha() == 0) return shown.clear();
            if (text.Text() != shown) _toasts.push_back(shown = text.Text());
        };
        App().Runtime().OnFrameEnded().Subscribe(lifetime, std::move(watch));
        return _toasts;
    }

    Autoplayer player{*this};
    Errands errands{player};
    Pastimes pastimes{player};
    Newcomer newcomer{player};
    /// For a test's own subscriptions.
    Engine::Lifetime lifetime;

private:
    std::deque<int> _counts;
    std::vector<std::string> _toasts;
};
