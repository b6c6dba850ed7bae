#pragma once

#include <deque>
#include <functional>

#include "engine/di/container.h"
#include "engine/reactive/subscription.h"
#include "foundation/services/on_its_way.h"
#include "game/forward.h"
#include "progression/rewards/i_rewards_controller.h"
#include "progression/shop/product_data.h"

namespace Engine {
class AppLifecycle;
}

namespace Game::Rewards {

/// The reward queue. When the game closes, whatever still waits is granted on the spot, and a pause grants everything
/// but the cars and drivers, which need the player's choice. A phone may kill the game at any moment, so what waits is
/// also kept in the store, and the next start grants it.
class RewardsController final : public IRewardsController, public IInitializable, public IDisposable {
public:
    RewardsController();

    void Inject(Container& container);
    void Initialize() override;
    /// Must run before the cars and drivers controllers close, since they deliver what it hands them.
    void Dispose() override;

    std::optional<Vec3> CollectionPosition() const override { return _collectionPosition; }
    void SetCollectionPosition(std::optional<Vec3> position) override { _collectionPosition = position; }
    void Reward(const std::vector<Shop::ProductConfig>& products) override;
    void Reward(const std::vector<Shop::ProductData>& products) override;

private:
    void Enqueue(const Shop::ProductData& product);
    /// Grants what is queued, from the first, until a product must be waited for.
    void Process();
    Shop::ProductData Dequeue();
    void StoreQueue();
    /// Calls `done` once the player has seen the product arrive.
    void Grant(const Shop::ProductData& product, const std::function<void()>& done);
    /// Empties the queue: amounts are granted with no animation, and cars and drivers go to wait at the showrooms.
    void Settle();

    RewardsView* _rewardsView = nullptr;
    Controllers::ICarsController* _carsController = nullptr;
    Controllers::IDriversController* _driversController = nullptr;
    Collection::ICollectionController* _collectionController = nullptr;
    IBalanceManager* _balanceManager = nullptr;
    Controllers::IGameController* _gameController = nullptr;
    AppLifecycle* _appLifecycle = nullptr;
    Scheduler* _timers = nullptr;

    std::deque<Shop::ProductData> _queue;
    Services::OnItsWay<Shop::ProductData> _stored;
    /// Whether the queue has changed only at its front since it was stored, and how many left it there since.
    bool _isStoredWhole = true;
    std::size_t _handedOutUnstored = 0;
    Subscription _rewardingDisposable;
    bool _isRewarding = false;
    /// The product under way has not arrived yet.
    bool _wait = false;
    std::optional<Vec3> _collectionPosition;
    Lifetime _lifetime;
};

}  // namespace Game::Rewards
