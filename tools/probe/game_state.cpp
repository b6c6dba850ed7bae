/*
 * Gathers one snapshot of the game as JSON, with the balances, the player's whereabouts and goal,
 * and the buttons and labels on the screen. It reads from the game's services and from the
 * canvases, and the ordered JSON type keeps the fields in the order written here.
 */
#include "game_state.h"

#include <nlohmann/json.hpp>

#include "engine/ui/canvas_system.h"
#include "foundation/managers/i_balance_manager.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/player.h"
#include "hud/arrow_view.h"

namespace Tools {
namespace {

using Json = nlohmann::ordered_json;

// A missing component becomes a JSON null, as for the goal when there is no destination. Otherwise
// the three bare numbers form an array.
Json PositionOf(const Engine::Component* component) {
    if (!component) return nullptr;
    const Engine::Vec3 position = component->Transform().Position();
    return {position.x, position.y, position.z};
}

Json DescribeButtons(Engine::CanvasSystem& canvases, const Engine::Screen& screen) {
    Json buttons = Json::array();
    for (const Engine::ReachableButton& button : canvases.ReachableButtons()) {
        buttons.push_back({{"name", button.name},
                           {"text", button.text},
                           {"x", std::lround(button.position.x)},
                           {"y", std::lround(screen.Size().y - button.position.y)}});
    }
    return buttons;
}

}  // namespace

Json DescribeState(App::Application& game) {
    Engine::Container& services = game.Services();
    auto& balance = services.Resolve<Common::Managers::Interfaces::IBalanceManager>();
    auto& canvases = services.Resolve<Engine::CanvasSystem>();
    const auto& playerState = services.Resolve<Game::Controllers::IPlayerStateController>();
    // Stays null on foot, and the position then comes from the player instead of the car.
    const Game::Objects::Car* car = playerState.IsInCar() ? playerState.CurrentCar() : nullptr;
    return {
        {"frame", game.Runtime().Time().Frame()},
        {"money", balance.Money().Value()},
        {"diamonds", balance.Diamonds().Value()},
        {"coins", balance.Coins().Value()},
        {"introDone", services.Resolve<Game::Controllers::IGameController>().IntroMissionsCompleted()},
        {"inCar", playerState.IsInCar()},
        {"position", car ? PositionOf(car) : PositionOf(&services.Resolve<Game::Objects::Player>())},
        {"goal", PositionOf(services.Resolve<Game::UI::ArrowView>().Destination())},
        {"buttons", DescribeButtons(canvases, game.Runtime().Screen())},
        {"labels", canvases.VisibleLabels()},
    };
}

}  // namespace Tools
