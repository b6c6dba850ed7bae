#include "progression/rewards/rewards_controller.h"

#include <algorithm>
#include <iterator>
#include <utility>

#include "engine/platform/app_lifecycle.h"
#include "engine/reactive/scheduler.h"
#include "foundation/managers/i_balance_manager.h"
#include "game/controllers/i_cars_controller.h"
#include "game/controllers/i_drivers_controller.h"
#include "game/controllers/i_game_controller.h"
#include "progression/collection/i_collection_controller.h"
#include "progression/rewards/rewards_view.h"

namespace Game::Rewards {
namespace {

constexpr float kCountUpSeconds = 3;

std::string ProblemOf(const Shop::ProductData& product) {
    if (!IsKnown(product.Type)) return "is of no known kind";
    if (product.IsTemplate() && (product.Value < 0 || !std::in_range<int>(product.Value))) return "names no template";
    if (product.Value < 0) return "is negative";
    return {};
}

}  // namespace

RewardsController::RewardsController() : _stored(Services::OnItsWayKeys::kRewardQueue, ProblemOf) {}

void RewardsController::Inject(Container& container) {
    container.Fill(_rewardsView, _carsController, _driversController, _collectionController, _balanceManager,
                   _gameController, _appLifecycle, _timers);
    _stored.Inject(container);
}

void RewardsController::Initialize() {
    // During the introduction the balances are stored only between missions, and so is nothing of this.
    _stored.StoreOnlyWhile([this] { return _gameController->IntroMissionsCompleted(); });
    _appLifecycle->OnPaused().Subscribe(_lifetime, [this] { Settle(); });
    // What the last run left waits in the queue from now on, so that a pause or a close hands it out, but its
    // granting starts a frame later, like the showrooms' orders, so that the town is standing when the trails fly.
    std::ranges::move(_stored.Collect(), std::back_inserter(_queue));
    _isRewarding = true;
    _timers->NextFrame().Subscribe(_lifetime, [this] { Process(); });
}

void RewardsController::Dispose() {
    _rewardingDisposable.Dispose();
    Settle();
}

void RewardsController::Reward(const std::vector<Shop::ProductConfig>& products) {
    for (const Shop::ProductConfig& product : products) Enqueue(Shop::ProductData(product));
    StoreQueue();
}

void RewardsController::Reward(const std::vector<Shop::ProductData>& products) {
    for (const Shop::ProductData& product : products) Enqueue(product);
    StoreQueue();
}

void RewardsController::Enqueue(const Shop::ProductData& product) {
    _queue.push_back(product);
    _isStoredWhole = false;
    if (!_isRewarding) Process();
}

void RewardsController::Process() {
    _isRewarding = !_queue.empty();
    if (!_isRewarding) return;
    while (!_queue.empty()) {
        _wait = true;
        Grant(Dequeue(), [this] { _wait = false; });
        _collectionPosition.reset();
        if (_wait) break;
    }
    // Once for all that was granted, in the frame of the grants, which store what they hand out elsewhere: in the
    // balances' counts, or in the showrooms' orders.
    StoreQueue();
    if (!_wait) {
        _isRewarding = false;
    } else {
        // The next grant waits for a frame step of its own: the callback comes from the middle of a showroom's
        // choice or a trail's landing, which have yet to tidy up.
        _rewardingDisposable = _timers->When([this] { return !_wait; }).Subscribe(_lifetime, [this] { Process(); });
    }
}

Shop::ProductData RewardsController::Dequeue() {
    const Shop::ProductData product = _queue.front();
    _queue.pop_front();
    ++_handedOutUnstored;
    return product;
}

void RewardsController::StoreQueue() {
    // What is granted goes from the front, which is stored in a time that doesn't grow with what is left.
    if (std::exchange(_isStoredWhole, true)) {
        _stored.StoreRest(_handedOutUnstored, _queue);
    } else {
        _stored.Store(_queue);
    }
    _handedOutUnstored = 0;
}

void RewardsController::Grant(const Shop::ProductData& product, const std::function<void()>& done) {
    const int index = static_cast<int>(product.Value);
    const auto delivered = [done](auto&&) { done(); };
    if (IsCurrency(product.Type)) {
        _rewardsView->RewardCurrency(product.Type, done, _collectionPosition);
        _balanceManager->AddBalanceByAnimation(product.Value, product.Type, kCountUpSeconds);
    } else if (product.Type == CollectionType::Car) {
        // A template that isn't there is refused, and the queue goes on without it.
        if (!_carsController->AddCar({.Index = index, .Count = product.Multiplier, .Callback = delivered})) done();
    } else if (product.Type == CollectionType::Driver) {
        if (!_driversController->AddDriver({.Index = index, .Count = product.Multiplier, .Callback = delivered})) {
            done();
        }
    } else {
        _collectionController->OnEnvironmentCollected(product.Type, product.Value);
        done();
    }
}

void RewardsController::Settle() {
    _isStoredWhole = false;
    for (const Shop::ProductData& product : std::exchange(_queue, {})) {
        if (IsCurrency(product.Type)) {
            _balanceManager->AddBalanceByCollection(product.Value, product.Type);
        } else {
            Grant(product, [] {});
        }
    }
    StoreQueue();
    _collectionPosition.reset();
}

}  // namespace Game::Rewards
