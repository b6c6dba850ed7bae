/*
 * Listens to the running game and, at the end of each frame, compares its state with rules that
 * must hold, noting breaches as texts and not stopping the game. Watch takes the starting balances
 * and makes the subscriptions; their handlers gather causes while a frame runs, and the check at
 * its end uses them up. Balances are compared every frame, the remaining rules only on every
 * tenth. Every rule goes through Expect, which keeps one entry for each different text.
 */
#include "support/watchdog.h"

#include <algorithm>
#include <limits>

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "engine/platform/analytics.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_laps_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "game/objects/player.h"
#include "hud/action_container.h"
#include "town/scenery/layout.h"

using namespace Engine;
using namespace Game::Controllers;
using Game::Objects::Car;

namespace {

// Applies to poses, driving, garages and the stored record, which are inspected when the frame
// number divides by ten.
constexpr int kFramesBetweenInspections = 10;
/// From the outermost roads' centre lines.
constexpr float kTownMargin = 14;
// Added to the lowest and highest points of the roads' extent, so a thing may be 0.3 below the one
// or 2.5 above the other.
constexpr float kLowest = -0.3f, kHighest = 2.5f;
constexpr float kLeastUprightness = 0.5f;
/// A tap pays late when it spins the reels or starts a queue of rewards.
constexpr double kTapPaysWithinSeconds = 20;
/// The most that the pick-ups of one frame are worth, in any currency.
constexpr std::int64_t kSmallChange = 300;

// Compares by name and in one direction only: an owned thing without an entry fails, while an
// entry that nobody owns passes. An empty list of owned things passes too.
template <class T, class Entry>
bool AllAreStored(const ObservableList<Handle<T>>& owned, const std::vector<Entry>& entries) {
    const auto isStored = [&](const T* each) { return std::ranges::count(entries, each->Name(), &Entry::Name) > 0; };
    return std::ranges::all_of(owned.Items(), isStored);
}

}  // namespace

void Watchdog::Watch(bool paysWhatWasOnItsWay) {
    // The subscriptions below are all bound to this scope, so it has to be reset before they are
    // made. Faults and their kinds are kept, and so add up over several starts.
    _run.Reset();
    _balances = CurrentBalances();
    _causes = {};
    // With 0, rises are allowed until the clock reaches 20 s. With -20, a clock at 0 already gives
    // 0 - (-20) = 20, which is not below the limit, so nothing is excused.
    _lastLiftTime = paysWhatWasOnItsWay ? 0 : -kTapPaysWithinSeconds;
    const Bounds roads = _game.Get<Town::Layout>().Roads().Extent();
    _town = {roads.min + Vec3(-kTownMargin, kLowest, -kTownMargin),
             roads.max + Vec3(kTownMargin, kHighest, kTownMargin)};

    _game.Get<ILapsController>().OnCarEarned().Subscribe(_run,
                                                         [this](LapEarning lap) { _causes.lapPay += lap.amount; });
    _game.Get<Analytics>().OnReported().Subscribe(_run, [this](const Analytics::Event& event) {
        _causes.activityEnded |= event.kind == Analytics::Event::Kind::LevelFinished;
    });
    // The pads are looked up once, here, so the scene must already be built when Watch is called.
    for (const auto& root : _game.Scene().Roots()) {
        for (const auto* pad : root->GetAllInChildren<Game::UI::ActionContainer>()) {
            pad->OnInvoke().Subscribe(_run, [this] { _causes.padCharged = true; });
        }
    }
    _game.App().Runtime().OnFrameEnded().Subscribe(_run, [this] { CheckFrame(); });
}

Watchdog::Balances Watchdog::CurrentBalances() const {
    using enum Game::CollectionType;
    // CheckBalances adds lap pay to index 0, so cash must stay first.
    return {_game.Balance(Cash), _game.Balance(Gem), _game.Balance(Coin)};
}

void Watchdog::Expect(bool holds, std::string_view what) {
    // A rule that holds returns before anything is inserted. The text is the key, so it must not
    // contain changing numbers, or one lasting breach would be listed again and again.
    if (holds || !_kinds.emplace(what).second) return;
    const Vec3 here = _game.Position();
    _faults.push_back(fmt::format("Not so at {:.2f} s, with the player at {:.1f}, {:.1f}, {:.1f}: {}", _game.Now(),
                                  here.x, here.y, here.z, what));
}

void Watchdog::CheckFrame() {
    // Must run before the early return below: causes belong to a single frame and would otherwise
    // pile up.
    CheckBalances();
    if (_game.Get<FrameTime>().Frame() % kFramesBetweenInspections != 0) return;

    IGameController& town = _game.Progress();
    CheckPose(_game.Player());
    for (const Car* car : town.Cars().Items()) CheckPose(*car);
    for (const Game::Drivers::Driver* driver : town.Drivers().Items()) CheckPose(*driver);
    CheckDriving();
    CheckGarages();
    if (town.IntroMissionsCompleted()) CheckRecord();
}

void Watchdog::CheckBalances() {
    const double now = _game.Now();
    const bool wasLifted =
        std::ranges::count(_game.Get<Input>().PointerEvents(), PointerEvent::Kind::Up, &PointerEvent::kind) > 0;
    if (wasLifted) _lastLiftTime = now;
    // Takes this frame's causes and leaves an empty set for the next frame.
    const Causes causes = std::exchange(_causes, {});
    // A fall needs its cause in the same frame, whereas a rise may follow a tap by up to 20 s.
    const bool mayFall = wasLifted || causes.padCharged;
    const bool mayRise = causes.activityEnded || now - _lastLiftTime < kTapPaysWithinSeconds;

    Balances before = std::exchange(_balances, CurrentBalances());
    for (std::size_t i = 0; i < _balances.size(); ++i) {
        // Sums stop at the largest number.
        if (_balances[i] == std::numeric_limits<std::int64_t>::max()) continue;
        // Lap pay is taken out first. If cash goes from 500 to 620 with a lap of 120, the change
        // is 0; if the lap was announced but not paid, it is -120 and counts as a fall.
        const std::int64_t change = _balances[i] - before[i] - (i == 0 ? causes.lapPay : 0);
        Expect(_balances[i] >= 0, "no balance is negative");
        Expect(mayFall || change >= 0, "only a tap or a pad takes money, and every lap is paid");
        Expect(mayRise || change <= kSmallChange, "only a tap, a lap or an activity brings more than small change");
    }
}

void Watchdog::CheckPose(const Component& thing) {
    // Written so that a number that is not finite fails.
    const Vec3 position = thing.Transform().Position();
    if (!glm::all(glm::greaterThan(position, _town.min)) || !glm::all(glm::lessThan(position, _town.max))) {
        Expect(false, thing.Name() + " is on the ground, within the town");
    }
    if (!((thing.Transform().Rotation() * kUp).y > kLeastUprightness)) Expect(false, thing.Name() + " is upright");
}

void Watchdog::CheckDriving() {
    const auto& state = _game.State();
    IGameController& town = _game.Progress();
    Game::Objects::Player& player = _game.Player();
    // Two rules in one: the state and the player agree about being in a car, and the player's
    // object is active only on foot.
    Expect(state.IsInCar() == player.IsInCar().Value() && state.IsInCar() != player.Object().IsActive(),
           "the player is hidden just when in a car");
    Expect(!state.CurrentCar() || town.Cars().Contains(state.CurrentCar()), "the current car is owned");
    Expect(town.CurrentCar().Value() == state.CurrentCar(), "there is one current car");
    for (const Car* car : town.Cars().Items()) {
        Expect(!car->IsDriving() || (state.IsInCar() && car == state.CurrentCar()), "no empty car answers the stick");
    }
}

void Watchdog::CheckGarages() {
    // Holds the addresses of cars and drivers together. An insertion that fails means that an
    // earlier garage has the same one; empty places are skipped before the insertion.
    std::set<const void*> tenants;
    for (const Game::Drivers::DriverGarage* garage : _game.Progress().DriverGarages().Items()) {
        Expect(!garage->Car() || tenants.insert(garage->Car()).second, "no car is in two garages");
        Expect(!garage->Driver() || tenants.insert(garage->Driver()).second, "no driver is in two garages");
        if (!garage->IsDriving().Value()) continue;
        Expect(garage->Car() && garage->Driver(), "a garage that drives has a car and a driver");
        // Holds on foot as well, since the current car is compared without asking whether the
        // player sits in it.
        Expect(garage->Car() != _game.State().CurrentCar(), "no hired car is the player's");
    }
}

void Watchdog::CheckRecord() {
    const Game::Data::GameRepository record = _game.StoredRecord();
    IGameController& town = _game.Progress();
    Expect(AllAreStored(town.Cars(), record.Cars), "every owned car is stored");
    Expect(AllAreStored(town.Drivers(), record.Drivers), "every hired driver is stored");
    Expect(AllAreStored(town.DriverGarages(), record.DriverGarages), "every owned garage is stored");
}
