#pragma once

#include <list>

#include "engine/reactive/subscription.h"
#include "foundation/managers/i_balance_manager.h"
#include "foundation/services/manager_with_repository.h"

namespace Engine {
class AppLifecycle;
class Input;
class PreferenceStore;
class Scene;
}  // namespace Engine

namespace Common::Managers {

struct BalanceRepository {
    std::int64_t Money = 32500;
    std::int64_t Diamonds = 0;
    std::int64_t Coins = 0;

    template <class Fields>
    void Describe(Fields& field) {
        field("Money", Money);
        field("Diamonds", Diamonds);
        field("Coins", Coins);
    }
};

/// Holds and stores the balances. It also carries the hidden reset: the first time that four fingers are on the
/// screen, the whole preference store is emptied.
class BalanceManager final : public ::Managers::ManagerWithRepository<BalanceRepository>,
                             public Interfaces::IBalanceManager,
                             public IInitializable,
                             public IDisposable {
public:
    using Repository = BalanceRepository;

    void Inject(Container& container);
    void Initialize() override;
    void Dispose() override { SettleCounts(); }

    Property<std::int64_t>& Money() override { return _money; }
    Property<std::int64_t>& Coins() override { return _coins; }
    Property<std::int64_t>& Diamonds() override { return _diamonds; }
    bool SaveManually() const override { return _saveManually; }
    void SetSaveManually(bool saveManually) override { _saveManually = saveManually; }

    using IBalanceManager::Buy;
    bool Buy(std::int64_t price, CollectionType type) override;
    Property<std::int64_t>* GetBalance(CollectionType type) override;
    void AddBalanceByCollection(std::int64_t amount, CollectionType type) override;
    void AddBalanceByAnimation(std::int64_t amount, CollectionType type, float duration) override;
    void Save() override { ManagerWithRepository::Save(); }

private:
    /// An amount on its way into a balance.
    struct Count {
        CollectionType type;
        std::int64_t amount;
        std::int64_t paid = 0;
        Subscription steps;
    };

    std::string RepoKey() const override { return "askjdbaidbasidknsamdkals"; }
    void KeepStored(const Property<std::int64_t>& balance, std::int64_t& field);
    void PayUpTo(Count& count, std::int64_t total);
    void SettleCounts();

    Scene* _scene = nullptr;
    Input* _input = nullptr;
    PreferenceStore* _store = nullptr;
    AppLifecycle* _appLifecycle = nullptr;

    Property<std::int64_t> _money, _coins, _diamonds;
    bool _saveManually = false;
    std::list<Count> _counts;
    Lifetime _lifetime;
};

}  // namespace Common::Managers
