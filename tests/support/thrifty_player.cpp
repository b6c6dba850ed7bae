/*
 * Plays the game as a careful buyer would, until nothing is left to buy. Each round lists what is
 * still wanted, exchanges currencies that no wish needs, and then either buys the wish that takes
 * the least cash or does one paying activity. The list is made afresh each round, because a
 * purchase can open new wishes or close old ones. Most steps report failure as false, which ends
 * the whole run.
 */
#include "support/thrifty_player.h"

#include <algorithm>
#include <limits>

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_garage.h"
#include "activities/racing/race.h"
#include "game/controllers/i_game_controller.h"
#include "game/objects/car.h"
#include "game/vehicles/quenra_ai_vehicle_controller.h"
#include "game/vehicles/quenra_vehicle_controller.h"
#include "progression/collection/collection_mania.h"
#include "progression/collection/collection_object.h"
#include "progression/shop/coin_buy_item.h"
#include "support/scene_search.h"

using namespace Engine;
using Game::CollectionType;
using Game::Collection::CollectionObject;
using Game::Drivers::Driver;
using Game::Drivers::DriverGarage;
using Game::Objects::Car;

namespace {

/// Between two things, a person reads the result, looks about and makes up their mind.
constexpr float kBreatherSeconds = 15;
/// Of their own car's top speed. A thumb loses to a faster rival, though the autoplayer might not.
constexpr float kFastestBeatableRival = 0.81f;
// A smaller balance than this is left alone.
constexpr std::int64_t kWorthExchanging = 200;
constexpr int kPickupsPerOuting = 10;
constexpr const char* kCoinOffer = "Coin 1000";

// Compares by the start of the name, so an owned "Pip Hatch 2" would count as one like the model
// "Pip Hatch".
template <class T>
bool OwnsOneLike(const T& model, const ObservableList<Handle<T>>& owned) {
    return std::ranges::any_of(owned.Items(), [&](const T* each) { return each->Name().starts_with(model.Name()); });
}

}  // namespace

ThriftyPlayer::ThriftyPlayer(Autoplayer& player)
    : _player(player),
      _game(player.Session()),
      _town(_game.Progress()),
      _errands(player),
      _pastimes(player),
      _foreman(player) {}

double ThriftyPlayer::Minute() const {
    return _game.Now() / 60;
}

// True only when there is nothing left to wish for. Running out of time gives false, just as a
// failed step does.
bool ThriftyPlayer::EarnEverything(double lastMinute) {
    while (Minute() < lastMinute && _errands.CollectRewards() && _foreman.Staff()) {
        const std::vector<Wish> wishes = Wishes();
        if (wishes.empty()) return true;
        if (!CashInSpareCurrencies(wishes)) return false;
        // Worked out after the exchange above, which can change the balances.
        const Wish cheapest = std::ranges::min(wishes, {}, [this](const Wish& wish) { return CashNeededFor(wish); });
        if (!(CashNeededFor(cheapest) <= _game.Balance() ? Buy(cheapest) : Earn())) return false;
        _game.StepSeconds(kBreatherSeconds);
    }
    return false;
}

std::vector<ThriftyPlayer::Wish> ThriftyPlayer::Wishes() {
    std::vector<Wish> wishes;
    WishForCars(wishes);
    // Nearly everything that pays needs a car.
    if (!_foreman.OwnCar()) return wishes;
    WishForDrivers(wishes);
    WishForBuildings(wishes);
    return wishes;
}

void ThriftyPlayer::WishForCars(std::vector<Wish>& wishes) {
    for (const Car* model : _game.Get<Game::SceneList<Car>>()) {
        // While there is no car of their own to drive, models they already own stay on the list
        // too.
        if (_foreman.OwnCar() && OwnsOneLike(*model, _town.Cars())) continue;
        wishes.push_back({model->Name(), model->Price(), model->CollectionType(),
                          [this, model] { return _errands.BuyCar(model->Name()) != nullptr; }});
    }
}

void ThriftyPlayer::WishForDrivers(std::vector<Wish>& wishes) {
    for (const Driver* model : _game.Get<Game::SceneList<Driver>>()) {
        // Gems are too scarce to hire the same driver twice.
        const bool isWorthAnother = model->CollectionType() != CollectionType::Gem && _foreman.HasWorkFor(*model);
        if (OwnsOneLike(*model, _town.Drivers()) && !isWorthAnother) continue;
        wishes.push_back({model->Name(), model->Price(), model->CollectionType(),
                          [this, model] { return _errands.UsePadOf(model->Name() + " Desk") && _game.Tap("Home"); }});
    }
}

void ThriftyPlayer::WishForBuildings(std::vector<Wish>& wishes) {
    for (DriverGarage* garage : AllActive<DriverGarage>(_game.Scene())) {
        // A garage is wanted only while there is a spare car.
        if (garage->IsOwned() || !_foreman.SpareCar()) continue;
        wishes.push_back({garage->Name(), garage->Price(), CollectionType::Cash,
                          [this, garage] { return _errands.UseGaragePad(*garage); }});
    }
    const DataNode places = _game.Get<Assets>().Load("town/places.json");
    const std::vector<DataNode> levels = places["home"]["house"]["levels"].Items();
    // The level is also the index of the current entry, so the next one is a step further: at
    // level 0 the wish is "House 2", at the price in levels[1]. At the last level there is nothing
    // to add.
    const int next = _town.HouseLevel().Value() + 1;
    if (next == std::ssize(levels)) return;
    wishes.push_back({fmt::format("House {}", next + 1), levels[next]["price"].AsPositiveInt(), CollectionType::Cash,
                      [this] { return _errands.BuildHouse(); }});
}

// The cash still to be spent before the wish can be bought: its price if that is in cash, nothing
// if the balance covers it, or else the cost of enough coin offers.
std::int64_t ThriftyPlayer::CashNeededFor(const Wish& wish) const {
    if (wish.currency == CollectionType::Cash) return wish.price;
    const std::int64_t shortfall = wish.price - _game.Balance(wish.currency);
    if (shortfall <= 0) return 0;
    // Cash buys no gems here. The largest number puts such a wish behind the others and beyond any
    // real balance, so the player earns instead.
    if (wish.currency == CollectionType::Gem) return std::numeric_limits<std::int64_t>::max();
    const auto& offer = _game.Scene().Find("ShopView")->FindChild(kCoinOffer)->Get<Shop::CoinBuyItem>()->Config();
    // Rounds up to whole offers: 2200 coins short, at 1000 an offer, gives 3199 / 1000 = 3 offers.
    return (shortfall + offer.Value - 1) / offer.Value * offer.CollectionPrice;
}

bool ThriftyPlayer::Buy(const Wish& wish) {
    // Tops up coins, one offer at a time. A wish in cash or gems gets here only when its balance
    // already covers it, so it skips the loop.
    while (_game.Balance(wish.currency) < wish.price) {
        const std::int64_t before = _game.Balance(wish.currency);
        // A purchase that adds nothing must stop here, or the loop would go on for ever.
        if (!_errands.BuyInShop(kCoinOffer) || _game.Balance(wish.currency) <= before) return false;
    }
    if (!wish.buy()) return false;
    _purchases.push_back({wish.name, Minute()});
    return true;
}

// True also when there was nothing to exchange. A currency that even one wish needs is kept whole.
bool ThriftyPlayer::CashInSpareCurrencies(const std::vector<Wish>& wishes) {
    return std::ranges::all_of(std::array{CollectionType::Coin, CollectionType::Gem}, [&](CollectionType currency) {
        const bool isNeeded = std::ranges::count(wishes, currency, &Wish::currency) > 0;
        if (isNeeded || _game.Balance(currency) < kWorthExchanging) return true;
        // The exchange may leave a remainder, but one of 200 or more means that it did not work.
        return _errands.ExchangeAll(fmt::format("{} to Cash", NameOf(currency))) &&
               _game.Balance(currency) < kWorthExchanging;
    });
}

// Does one paying activity. A race that can be won comes first; otherwise the turns rotate, with a
// fare on every other one. A turn whose activity isn't available falls through to a fare, then to
// a bonus mission, and at last to a rank fare.
bool ThriftyPlayer::Earn() {
    if (!_foreman.OwnCar()) return _pastimes.PlayBonusMission();
    if (!GetInOwnCar()) return false;
    if (CanWinNextRace()) return _pastimes.PlayRace();

    enum Turn { Fare, BonusMission, AnotherFare, Station, YetAnotherFare, Treasure, TurnCount };
    // Counts up even if the turn falls through, so an activity that isn't ready can't hold up the
    // rotation. After Treasure, 6 % 6 starts again at Fare.
    const int turn = _turn++ % TurnCount;
    if (turn == BonusMission && _town.NextBonusMission()) return _pastimes.PlayBonusMission();
    if (turn == Treasure && NextTreasure()) return Forage(*NextTreasure());
    if (turn == Station && AllActive<Game::Collection::CollectionMania>(_game.Scene()).front()->IsReady()) {
        return _pastimes.PlayStation();
    }
    if (_town.NextDrivingMission()) return _pastimes.PlayFare();
    return _town.NextBonusMission() ? _pastimes.PlayBonusMission() : _pastimes.PlayRankFare();
}

bool ThriftyPlayer::GetInOwnCar() {
    Car* car = _foreman.OwnCar();
    // Goes near the car first, unless the player is already in it.
    return (car == _player.Car() || _errands.GoNear(car->Transform().Position())) && _player.GetIn(car);
}

// Looks at the car the player sits in, so GetInOwnCar must have succeeded before. With a top speed
// of 50 the limit is 40.5, and a single faster rival rules the race out.
bool ThriftyPlayer::CanWinNextRace() const {
    const Game::Racing::Race* race = _town.NextRace();
    const float limit = _player.Car()->Controller().Handling().MaxSpeed * kFastestBeatableRival;
    return race && std::ranges::all_of(race->Object().GetAllInChildren<Quenra::QuenraAiVehicleController>(),
                                       [limit](const auto* rival) { return rival->Handling().MaxSpeed <= limit; });
}

// The nearest treasure not yet collected or tried, or null when none is left.
CollectionObject* ThriftyPlayer::NextTreasure() const {
    auto left = _game.Scene().Find("Treasure")->GetAllInChildren<CollectionObject>(Search::ActiveOnly);
    std::erase_if(left, [this](auto* each) { return each->IsCollected() || _triedPickups.contains(each); });
    return NearestTo(_game.Position(), left);
}

// Starts with the given treasure, then goes from one town pickup to the next, each time to the
// nearest from where the player has ended up. Stops after ten, or when none is left. It counts as
// done even if some were missed.
bool ThriftyPlayer::Forage(CollectionObject& first) {
    auto left = _game.Scene().Find("TownPickups")->GetAllInChildren<CollectionObject>(Search::ActiveOnly);
    CollectionObject* next = &first;
    for (int tried = 0; next && tried < kPickupsPerOuting; ++tried) {
        // Marked before the drive, so a pickup that can't be reached is not chosen again, on this
        // outing or a later one.
        _triedPickups.insert(next);
        _player.DriveTo(next->Transform().Position(), [next] { return next->IsCollected(); });
        std::erase_if(left, [this](auto* each) { return each->IsCollected() || _triedPickups.contains(each); });
        next = NearestTo(_game.Position(), left);
    }
    return true;
}
