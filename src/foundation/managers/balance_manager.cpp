/*
 * Keeps three balances as observable properties, mirrored in a stored record, and pays amounts
 * into them at once or in steps. Initialize loads the record, adds what earlier counts still owed,
 * and only then fills the properties and subscribes to them. From then on a changed property is
 * copied into the record and, unless saving is manual, saved together with the unpaid rest of the
 * counts. Purchases, direct additions and count steps all go through these properties and so share
 * that path.
 */
#include "foundation/managers/balance_manager.h"

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/platform/app_lifecycle.h"
#include "engine/platform/preference_store.h"
#include "engine/scene/input.h"
#include "foundation/extensions/count_animation.h"
#include "foundation/extensions/number_extensions.h"

namespace Common::Managers {
namespace {

using Extensions::NumberExtensions::SaturatingAdd;
using Extensions::NumberExtensions::SaturatingSubtract;

constexpr int kResetTouches = 4;

// An empty result means that no problem was found with the entry.
std::string ProblemOf(const OwedAmount& owed) {
    if (!IsCurrency(owed.Type)) return "is owed to no balance";
    if (owed.Amount < 0) return "is negative";
    return {};
}

}  // namespace

BalanceManager::BalanceManager() : _owed(Services::OnItsWayKeys::kBalanceCountsOwed, ProblemOf) {}

void BalanceManager::Inject(Container& container) {
    ManagerWithRepository::Inject(container);
    _owed.Inject(container);
    container.Fill(_scene, _input, _store, _appLifecycle);
}

void BalanceManager::Initialize() {
    Load();
    const bool wasOwed = CollectOwed();
    // The game never runs up a debt, so one that is stored comes from a damaged file.
    for (std::int64_t* stored : {&_repository.Money, &_repository.Coins, &_repository.Diamonds}) {
        *stored = std::max<std::int64_t>(*stored, 0);
    }
    _money.Set(_repository.Money);
    _coins.Set(_repository.Coins);
    _diamonds.Set(_repository.Diamonds);
    // Subscribed only now that the properties hold the loaded values, so filling them causes no
    // save.
    KeepStored(_money, _repository.Money);
    KeepStored(_coins, _repository.Coins);
    KeepStored(_diamonds, _repository.Diamonds);
    // What was owed is now in the balances, where it is stored with the sum unchanged.
    if (wasOwed) {
        const OnItsWay::WithinASecond unhurried(_owed);
        Save();
    }

    const auto isResetGesture = [this] { return _input->TouchCount() >= kResetTouches; };
    _scene->Timers().When(isResetGesture).Subscribe(_lifetime, [this] { _store->DeleteAll(); });
    _appLifecycle->OnPaused().Subscribe(_lifetime, [this] { SettleCounts(); });
}

bool BalanceManager::Buy(std::int64_t price, CollectionType type) {
    Property<std::int64_t>* balance = GetBalance(type);
    // The null test has to come first. A balance equal to the price is enough: 500 pays for 500
    // and leaves 0.
    if (!balance || balance->Value() < price) return false;
    balance->Set(SaturatingSubtract(balance->Value(), price));
    return true;
}

Property<std::int64_t>* BalanceManager::GetBalance(CollectionType type) {
    switch (type) {
        case CollectionType::Cash:
            return &_money;
        case CollectionType::Gem:
            return &_diamonds;
        case CollectionType::Coin:
            return &_coins;
        default:
            return nullptr;
    }
}

void BalanceManager::AddBalanceByCollection(std::int64_t amount, CollectionType type) {
    if (Property<std::int64_t>* balance = GetBalance(type)) balance->Set(SaturatingAdd(balance->Value(), amount));
}

void BalanceManager::AddBalanceByAnimation(std::int64_t amount, CollectionType type, float duration) {
    // Finished counts are cleared out here, when the next one starts, and not by their own last
    // step.
    std::erase_if(_counts, [](const Count& count) { return !count.steps.IsActive(); });
    // The step callback keeps a reference to this entry. A std::list leaves it valid while other
    // counts are added or erased; a vector could move it.
    Count& count = _counts.emplace_back(Count{.type = type, .amount = amount});
    // It is the amount that is counted, not the balance, so whatever else changes the balance meanwhile stays.
    const auto onStep = [this, &count](std::int64_t total) {
        const OnItsWay::WithinASecond unhurried(_owed);
        PayUpTo(count, total);
    };
    count.steps = Utils::Helpers::CountAnimation(*_scene, _lifetime, std::int64_t{0}, amount, onStep, duration);
    // Puts the amount on record as owed, even if no step has paid any of it yet.
    if (!_saveManually) Save();
}

void BalanceManager::Save() {
    ManagerWithRepository::Save();
    std::vector<OwedAmount> owed;
    for (const Count& count : _counts) {
        // Only the unpaid part is written: a count of 100 that has paid 30 is stored as 70 owed.
        if (count.paid != count.amount) owed.push_back({count.type, count.amount - count.paid});
    }
    _owed.Store(owed);
}

// Adds to the record and not to the properties, so it must run after Load and before Initialize
// copies the record into them.
bool BalanceManager::CollectOwed() {
    const std::vector<OwedAmount> collected = _owed.Collect();
    for (const OwedAmount& owed : collected) {
        if (owed.Type == CollectionType::Cash) _repository.Money = SaturatingAdd(_repository.Money, owed.Amount);
        if (owed.Type == CollectionType::Gem) _repository.Diamonds = SaturatingAdd(_repository.Diamonds, owed.Amount);
        if (owed.Type == CollectionType::Coin) _repository.Coins = SaturatingAdd(_repository.Coins, owed.Amount);
    }
    return !collected.empty();
}

void BalanceManager::KeepStored(const Property<std::int64_t>& balance, std::int64_t& field) {
    // The first value delivered is the one the property already holds, so it is skipped. `field`
    // is captured by reference and must outlive the subscription, as a field of `_repository`
    // does.
    balance.Skip(1).Subscribe(_lifetime, [this, &field](std::int64_t value) {
        field = value;
        if (!_saveManually) Save();
    });
}

void BalanceManager::PayUpTo(Count& count, std::int64_t total) {
    // `paid` is raised before the balance changes, because that change can run Save, which reads
    // it. For an amount of 100 with 30 paid, a total of 45 pays a share of 15, and Save then finds
    // 55 owed. In the other order it would store those 15 twice, as paid and as owed.
    const std::int64_t share = total - std::exchange(count.paid, total);
    AddBalanceByCollection(share, count.type);
}

void BalanceManager::SettleCounts() {
    while (!_counts.empty()) {
        Count count = _counts.front();
        // Taken off the list before it is paid, or the save that the payment sets off would still
        // list the rest as owed. The steps are disposed of first too, since their callback refers
        // to the erased entry.
        _counts.pop_front();
        count.steps.Dispose();
        PayUpTo(count, count.amount);
    }
}

}  // namespace Common::Managers
