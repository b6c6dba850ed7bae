#pragma once

#include <list>

#include "engine/reactive/subscription.h"
#include "foundation/managers/i_balance_manager.h"
#include "foundation/services/manager_with_repository.h"
#include "foundation/services/on_its_way.h"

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

/// What a count has still to pay into a balance. Stored beside the balances, so that a kill loses none of it.
struct OwedAmount {
    CollectionType Type = CollectionType::Cash;
    std::int64_t Amount = 0;

    template <class Fields>
    void Describe(Fields& field) {
        field("Type", Type, Services::kEssential);
        field("Amount", Amount);
    }
};

/// Holds and stores the balances. What a count has yet to pay is stored with them and paid at the next start, so the
/// store always holds everything that has been granted. It also carries the hidden reset: the first time that four
/// fingers are on the screen, the whole preference store is emptied.
class BalanceManager final : public ::Managers::ManagerWithRepository<BalanceRepository>,
                             public Interfaces::IBalanceManager,
                             public IInitializable,
                             public IDisposable {
public:
    using Repository = BalanceRepository;

    BalanceManager();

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
    /// Writes the balances and what the counts still owe, together.
    void Save() override;

private:
    /// An amount on its way into a balance.
    struct Count {
        CollectionType type;
        std::int64_t amount;
        std::int64_t paid = 0;
        Subscription steps;
    };

    using OnItsWay = Services::OnItsWay<OwedAmount>;

    std::string RepoKey() const override { return "askjdbaidbasidknsamdkals"; }
    void KeepStored(const Property<std::int64_t>& balance, std::int64_t& field);
    /// Pays into the record what the counts of the last run still owed, and says whether there was any.
    bool CollectOwed();
    void PayUpTo(Count& count, std::int64_t total);
    void SettleCounts();

    Scene* _scene = nullptr;
    Input* _input = nullptr;
    PreferenceStore* _store = nullptr;
    AppLifecycle* _appLifecycle = nullptr;

    Property<std::int64_t> _money, _coins, _diamonds;
    bool _saveManually = false;
    std::list<Count> _counts;
    /// A count's step moves an amount from what is owed into its balance, which changes nothing that a kill could
    /// lose, and is stored within a second; everything else is a payment, and is on the disk before it is shown.
    OnItsWay _owed;
    Lifetime _lifetime;
};

}  // namespace Common::Managers
