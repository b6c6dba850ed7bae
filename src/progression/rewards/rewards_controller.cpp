#include "progression/rewards/rewards_controller.h"

#include <utility>

#include "engine/platform/app_lifecycle.h"
#include "engine/reactive/scheduler.h"
#include "foundation/managers/i_balance_manager.h"
#include "foundation/services/i_prefs_service.h"
#include "game/controllers/i_cars_controller.h"
#include "game/controllers/i_drivers_controller.h"
#include "game/controllers/i_game_controller.h"
#include "progression/collection/i_collection_controller.h"
#include "progression/rewards/rewards_view.h"

namespace Game::Rewards {
namespace {

constexpr float kCountUpSeconds = 3;
/// In the store only while something waits.
constexpr std::string_view kQueueKey = "RewardQueue";

}  // namespace

void RewardsController::Inject(Container& container) {
    container.Fill(_rewardsView, _carsController, _driversController, _collectionController, _balanceManager,
                   _gameController, _prefsService, _appLifecycle, _timers);
}

void RewardsController::Initialize() {
    _appLifecycle->OnPaused().Subscribe(_lifetime, [this] { Settle(); });
    // A frame later, like the showrooms' orders, so that the town is standing when the trails fly.
    const auto waiting = _prefsService->Load<std::vector<Shop::ProductData>>(kQueueKey);
    _timers->NextFrame().Subscribe(_lifetime, [this, waiting] {
        Reward(waiting);
        StoreQueue();
    });
}

void RewardsController::Dispose() {
    _rewardingDisposable.Dispose();
    Settle();
}

void RewardsController::Reward(const std::vector<Shop::ProductConfig>& products) {
    for (const Shop::ProductConfig& product : products) Enqueue(Shop::ProductData(product));
}

void RewardsController::Reward(const std::vector<Shop::ProductData>& products) {
    for (const Shop::ProductData& product : products) Enqueue(product);
}

void RewardsController::Enqueue(const Shop::ProductData& product) {
    _queue.push_back(product);
    StoreQueue();
    if (!_isRewarding) Process();
}

void RewardsController::Process() {
    _isRewarding = true;
    while (!_queue.empty()) {
        _wait = true;
        Grant(Dequeue(), [this] { _wait = false; });
        _collectionPosition.reset();
        if (_wait) {
            // The next grant waits for a frame step of its own: the callback comes from the middle of a showroom's
            // choice or a trail's landing, which have yet to tidy up.
            _rewardingDisposable = _timers->When([this] { return !_wait; }).Subscribe(_lifetime, [this] { Process(); });
            return;
        }
    }
    _isRewarding = false;
}

Shop::ProductData RewardsController::Dequeue() {
    const Shop::ProductData product = _queue.front();
    _queue.pop_front();
    // Its grant stores it elsewhere within this frame: in the balances' counts, or in the showrooms' orders.
    StoreQueue();
    return product;
}

void RewardsController::StoreQueue() {
    // During the introduction the balances are stored only between missions, and so is nothing of this.
    if (_queue.empty() || !_gameController->IntroMissionsCompleted()) return _prefsService->Delete(kQueueKey);
    _prefsService->Save(kQueueKey, std::vector<Shop::ProductData>(_queue.begin(), _queue.end()));
}

void RewardsController::Grant(const Shop::ProductData& product, const std::function<void()>& done) {
    const int index = static_cast<int>(product.Value);
    const auto delivered = [done](auto&&) { done(); };
    if (IsCurrency(product.Type)) {
        _rewardsView->RewardCurrency(product.Type, done, _collectionPosition);
        _balanceManager->AddBalanceByAnimation(product.Value, product.Type, kCountUpSeconds);
    } else if (product.Type == CollectionType::Car) {
        _carsController->AddCar({.Index = index, .Count = product.Multiplier, .Callback = delivered});
    } else if (product.Type == CollectionType::Driver) {
        _driversController->AddDriver({.Index = index, .Count = product.Multiplier, .Callback = delivered});
    } else {
        _collectionController->OnEnvironmentCollected(product.Type, product.Value);
        done();
    }
}

void RewardsController::Settle() {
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
