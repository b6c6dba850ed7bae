/*
 * Carries out a player's errands by moving the autoplayer through the town and tapping the game's
 * own buttons. Errands in the town build on GoNear, which uses the car for long ways, and on
 * UsePad, which clears the pad before stepping on it. Errands on the screen open a panel, scroll
 * until the wanted button can be reached, tap it and wait for what it brings. Steps are chained
 * with short-circuit tests, so the first one that fails ends the errand and leaves the game where
 * it stood.
 */
#include "support/errands.h"

#include <algorithm>

#include "activities/drivers/driver_garage.h"
#include "engine/physics/collider.h"
#include "engine/ui/button.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/slider.h"
#include "game/components/car_components.h"
#include "game/controllers/i_game_controller.h"
#include "game/objects/car.h"
#include "game/objects/house.h"
#include "game/objects/parking.h"
#include "hud/action_container.h"
#include "hud/game_ui.h"
#include "hud/ui_button.h"
#include "progression/collection/collection_tab_button.h"
#include "support/scene_search.h"

using namespace Engine;
using Game::Drivers::DriverGarage;
using Game::UI::ActionContainer;

namespace {

constexpr float kShortWalk = 45;
/// Lined up with a garage's door, from its middle.
constexpr Vec3 kBeforeGarage{0, 0, -13};
constexpr float kRewardSeconds = 4, kBundleSeconds = 12;
/// A panel holds its list still while it slides in.
constexpr float kListHeldSeconds = 1.2f;
/// Of the screen's height.
constexpr float kSwipe = 0.25f;
// Twelve swipes of a quarter of the screen move a list by about three screen heights before
// ScrollTo gives up.
constexpr int kMostScrolls = 12;
/// A car left this near a bay stands in it, or in the way of the door of whatever stands there.
constexpr float kBayTakenWithin = 5;

const Button& BuyButtonOf(const GameObject& card) {
    return *card.FindChild("Buy")->Get<Button>();
}

}  // namespace

bool Errands::GoNear(Vec3 point) {
    const bool isNear = _player.DistanceTo(point) < kShortWalk;
    if (isNear && _player.GetOut()) return true;
    // With no car at hand, the whole way is a walk.
    Game::Objects::Car* car = _player.Car();
    // A car that a garage holds is left there unless the player already sits in it. True here
    // means that nothing has moved, and the caller walks the whole way.
    if (!car || (!_player.IsInCar() && car->DriverGarage().Value())) return true;
    return _player.GetIn() && _player.DriveTo(PlaceToGetOutNear(point)) && _player.GetOut();
}

// Picks the nearest free bay, or the yard if that is no farther from the point: with a bay 20 away
// and the yard 30, the bay wins, and at 20 each, the yard. At least one bay must be left after the
// filter, and the player must have a car, which both callers check first.
Vec3 Errands::PlaceToGetOutNear(Vec3 point) const {
    const Vec3 yard = _game.Get<Game::Objects::House>().CarFixPoint().Position();
    std::vector<Game::Objects::Parking*> bays = AllActive<Game::Objects::Parking>(_game.Scene());
    // A bay reads free once a car has passed through it, so look for one standing there as well.
    const auto isTaken = [this](const Game::Objects::Parking* bay) {
        return std::ranges::any_of(_game.Progress().Cars().Items(), [&](const Game::Objects::Car* car) {
            return car != _player.Car() &&
                   glm::distance(car->Transform().Position(), bay->Transform().Position()) < kBayTakenWithin;
        });
    };
    std::erase_if(bays, [&](Game::Objects::Parking* bay) {
        // The bay that holds the player's own car stays in the list, since that car can stop there
        // again.
        return (bay->IsParked().Value() && _player.Car()->Parking().Value() != bay) || isTaken(bay);
    });
    const Vec3 bay = NearestTo(point, bays)->Transform().Position();
    return glm::distance(bay, point) < glm::distance(yard, point) ? bay : yard;
}

bool Errands::UsePad(ActionContainer& pad) {
    // The order matters: MoveCarOff may leave the player at the wheel some way off, and GoNear
    // then gets them out and close enough to walk.
    return MoveCarOff(pad) && GoNear(pad.Transform().Position()) && _player.UsePad(pad);
}

// True at once if there is no car or it stands clear of the pad.
bool Errands::MoveCarOff(const ActionContainer& pad) {
    Game::Objects::Car* car = _player.Car();
    if (!car) return true;
    const std::vector<Collider*> body = car->Object().GetAllInChildren<Collider>();
    // Triggers don't stand in a walker's way, so only the solid parts of the car count.
    const bool isOnPad = std::ranges::any_of(
        body, [&pad](const Collider* part) { return !part->IsTrigger() && part->Overlaps(pad.Collider()); });
    return !isOnPad || (_player.GetIn(car) && _player.DriveTo(PlaceToGetOutNear(pad.Transform().Position())));
}

bool Errands::UsePadOf(std::string_view objectName) {
    const GameObject* object = _game.Scene().Find(objectName);
    ActionContainer* pad = object ? object->GetInChildren<ActionContainer>(Search::ActiveOnly) : nullptr;
    return pad && UsePad(*pad);
}

Game::Objects::Car* Errands::BuyCar(const std::string& name) {
    // For "Pip Hatch" this looks for the pad at "Pip Hatch Stand".
    if (!UsePadOf(name + " Stand") || !_game.Tap("Mall")) return nullptr;
    // Relies on a new car being added at the end of the list.
    return _game.Progress().Cars().Items().back();
}

bool Errands::Hire(const std::string& name) {
    return UsePadOf(name + " Desk") && _game.Tap("Take");
}

bool Errands::BuildHouse() {
    return UsePadOf("HouseFront");
}

bool Errands::UseGaragePad(DriverGarage& garage) {
    return UsePadOf(garage.Name());
}

bool Errands::ParkIn(DriverGarage& garage, Game::Objects::Car& car) {
    if (&car != _player.Car() && !GoNear(car.Transform().Position())) return false;
    const Vec3 middle = garage.Transform().Position();
    // Lines up first and then drives straight in: for a garage at z 40, by way of z 27. The last
    // test asks the garage itself whether it holds this car.
    return _player.GetIn(&car) && _player.DriveTo(middle + kBeforeGarage) && _player.DriveTo(middle) &&
           _player.GetOut() && garage.Car() == &car;
}

// A driver must already be following the player, and the garage should have none, because the last
// test only asks whether some driver is there.
bool Errands::AssignDriver(DriverGarage& garage) {
    const Vec3 door = garage.PlayerExitPoint().Position();
    return GoNear(door) && _player.WalkTo(door) && _game.Tap("Assign") && garage.Driver();
}

bool Errands::BuyInShop(std::string_view card) {
    const GameObject* offer = OpenShopAt(card);
    if (!offer || !_game.Tap(BuyButtonOf(*offer))) return false;
    AwaitRewards(kBundleSeconds);
    return _game.Tap("Close");
}

bool Errands::ExchangeAll(std::string_view card) {
    const GameObject* exchange = OpenShopAt(card);
    if (!exchange) return false;
    const auto corners = exchange->GetInChildren<Slider>()->RectTransform().WorldCorners();
    // The mean of opposite corners is the slider's middle, and the mean of corners 2 and 3 is the
    // middle of its full end. With corners (100, 50), (100, 90), (300, 90) and (300, 50), the drag
    // goes from (200, 70) to (300, 70).
    _game.Drag((corners[0] + corners[2]) / 2.0f, (corners[2] + corners[3]) / 2.0f);
    return _game.Tap(BuyButtonOf(*exchange)) && _game.Tap("Close");
}

const GameObject* Errands::OpenShopAt(std::string_view card) {
    // Looked up before the shop is opened, so the view and its cards must exist while it is
    // closed.
    const GameObject* offer = _game.Scene().Find("ShopView")->FindChild(card);
    return _game.Tap("ShopButton") && ScrollTo(BuyButtonOf(*offer)) ? offer : nullptr;
}

bool Errands::ScrollTo(const Button& button) {
    _game.StepSeconds(kListHeldSeconds);
    const Vec2 screen = _game.Get<Screen>().Size();
    for (int scrolls = 0; scrolls < kMostScrolls; ++scrolls) {
        const auto reachable = _game.Get<CanvasSystem>().ReachableButtons();
        if (std::ranges::count(reachable, &button, &ReachableButton::button) > 0) return true;
        // Beside the cards, where no slider takes the touch.
        const Vec2 grip = screen * Vec2(0.085f, 0.4f);
        // Pixels count from the bottom, so a button below the grip needs an upward swipe. On a
        // screen 1000 high the grip is at 400, and a button at -300 gives a swipe of +250.
        const float swipe = screen.y * (button.Transform().Position().y < grip.y ? kSwipe : -kSwipe);
        _game.Drag(grip, grip + Vec2(0, swipe));
    }
    return false;
}

// True as well when nothing is waiting. A panel is first emptied as it opens, then tab by tab
// until its HUD button has nothing more to collect.
bool Errands::CollectRewards() {
    const auto& hud = _game.Get<Game::UI::GameUI>();
    for (const auto& [button, panel] : {std::pair{&hud.RunningRewardsButton(), "RunningMilestonesView"},
                                        std::pair{&hud.DrivingRewardsButton(), "DrivingMilestonesView"},
                                        std::pair{&hud.CollectionButton(), "CollectionView"}}) {
        if (!button->IsReadyToCollect()) continue;
        if (!_game.Tap(button->Button()) || !CollectFrom(*_game.Scene().Find(panel))) return false;
        // Searched only now, because the tabs become active with their panel. With no active tabs
        // the loop does nothing.
        for (const auto* tab : AllActive<Game::Collection::CollectionTabButton>(_game.Scene())) {
            if (!button->IsReadyToCollect()) break;
            if (!_game.Tap(*tab->Object().GetInChildren<Button>()) || !CollectFrom(*_game.Scene().Find(panel))) {
                return false;
            }
        }
        if (!_game.Tap("Close")) return false;
    }
    return true;
}

bool Errands::CollectFrom(const GameObject& panel) {
    for (const Button* button : panel.GetAllInChildren<Button>(Search::ActiveOnly)) {
        if (button->Name() != "Collect") continue;
        if (!ScrollTo(*button) || !_game.Tap(*button)) return false;
        AwaitRewards(kRewardSeconds);
    }
    return true;
}

// Checks for "Home" once per second of game time. The taps run frames of their own, so the whole
// wait can be longer than `seconds`.
void Errands::AwaitRewards(float seconds) {
    for (float waited = 0; waited < seconds; ++waited) {
        _game.StepSeconds(1);
        if (_game.FindButton("Home")) _game.Tap("Home");
    }
}
