#pragma once

#include <algorithm>
#include <functional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/log.h"
#include "engine/di/container.h"
#include "foundation/services/i_prefs_service.h"

namespace Services {

/// The keys under which the store keeps what has been granted and is still on its way to the player. Each is in the
/// store only while something is on its way.
namespace OnItsWayKeys {

/// What the balances' counts have still to add.
inline constexpr std::string_view kBalanceCountsOwed = "BalanceCountsOwed";
/// The products waiting in the reward queue.
inline constexpr std::string_view kRewardQueue = "RewardQueue";
/// The cars and drivers waiting for a showroom.
inline constexpr std::string_view kShowRoomOrders = "ShowRoomOrders";
/// A slot machine's win while its reels turn.
inline constexpr std::string_view kSlotMachineWinnings = "SlotMachineWinnings";

}  // namespace OnItsWayKeys

/// What has been granted and not yet handed to the player, as a list of entries under a key of its own. The owner
/// keeps the entries and stores them all again in the very frame in which they change, which writes that frame before
/// it is shown, so that a kill loses none of them and the next start, which collects them, pays none of them twice.
/// While the owner says that nothing is stored (during the introduction, say), the key is deleted instead.
template <class T>
class OnItsWay {
public:
    /// Why an entry can't be handed out, such as "is negative", or empty when it can.
    using Check = std::function<std::string(const T&)>;

    /// When a change of the entries must be on the disk.
    enum class Deadline {
        /// Something is granted or handed out: before the frame is shown.
        BeforeShown,
        /// What is owed only moves elsewhere in the store, as a count's step does, and the sum stays: the background
        /// writer will do.
        WithinASecond,
    };

    /// While one lives, the owner's stores need only be on the disk within a second: for a batch of stores that
    /// only moves what is owed elsewhere in the store, where a kill loses nothing.
    class WithinASecond {
    public:
        explicit WithinASecond(OnItsWay& onItsWay)
            : _onItsWay(onItsWay), _before(std::exchange(onItsWay._deadline, Deadline::WithinASecond)) {}
        ~WithinASecond() { _onItsWay._deadline = _before; }
        WithinASecond(const WithinASecond&) = delete;
        WithinASecond& operator=(const WithinASecond&) = delete;

    private:
        OnItsWay& _onItsWay;
        Deadline _before;
    };

    /// How the entries stand under the key.
    enum class Form {
        List,
        /// At most one entry, stored as the record itself.
        One,
    };

    OnItsWay(std::string_view key, Check check, Form form = Form::List)
        : _key(key), _handedOutKey(fmt::format("{}.HandedOut", key)), _check(std::move(check)), _form(form) {}

    /// A subclass of the owner's with an Inject of its own must call this one.
    void Inject(Container& container) { container.Fill(_prefsService); }
    /// `isStored` answers whether anything is stored now. Until it is given, everything is.
    void StoreOnlyWhile(std::function<bool()> isStored) { _isStored = std::move(isStored); }

    /// What the last run left on its way, in the order in which it was stored, in a time that grows with the entries
    /// and no faster. An entry that can't be read or fails the check is logged, left out and no longer stored.
    std::vector<T> Collect() {
        if (!_prefsService->HasKey(_key)) return {};
        // How many at the front were handed out is stored apart from the list.
        const int handedOut = std::max(_prefsService->LoadInt(_handedOutKey), 0);
        std::vector<T> entries = _prefsService->LoadEach<T>(_key, static_cast<std::size_t>(handedOut));
        std::erase_if(entries, [this](const T& entry) {
            const std::string problem = _check(entry);
            if (!problem.empty()) {
                Log::Error("the saved record \"{}\" holds {}, which {}; it is left out", _key,
                           RecordWriter::ToJson(entry), problem);
            }
            return !problem.empty();
        });
        // What is left out is no longer stored, and what stays is stored as the game writes it.
        const WithinASecond unhurried(*this);
        Store(entries);
        return entries;
    }

    /// Stores `entries`, a list of T, as all that is on its way now: the key is deleted when there are none.
    template <class Entries>
    void Store(const Entries& entries) {
        _handedOut = 0;
        _prefsService->Delete(_handedOutKey);
        // Then what it stands for is not stored either, so that a kill takes it back as a whole.
        _isListStored = !std::empty(entries) && (!_isStored || _isStored());
        if (!_isListStored) {
            _prefsService->Delete(_key);
        } else if (_form == Form::One) {
            _prefsService->Save(_key, *std::begin(entries));
        } else {
            _prefsService->Save(_key, std::vector<T>(std::begin(entries), std::end(entries)));
        }
        if (!_isStored || _isStored()) AskForDeadline();
    }

    /// Stores that nothing is on its way.
    void Clear() { Store(std::vector<T>()); }

    /// Stores that the first `handedOut` entries of those last stored have been handed out and that `rest` is all that
    /// is left of them, in a time that does not grow with the rest, so that handing out a long list one by one takes
    /// a time that grows with it and no faster. Nothing may have been added since.
    template <class Entries>
    void StoreRest(std::size_t handedOut, const Entries& rest) {
        // The rest is written whole only once more has gone than is left, and so at most twice an entry.
        _handedOut += handedOut;
        if (!_isListStored || std::empty(rest) || _handedOut >= std::size(rest)) return Store(rest);
        if (handedOut == 0) return;
        _prefsService->Save(_handedOutKey, static_cast<int>(_handedOut));
        AskForDeadline();
    }

private:
    void AskForDeadline() {
        if (_deadline == Deadline::BeforeShown) _prefsService->WriteBeforeShown();
    }

    std::string_view _key;
    /// How many entries at the front of the stored list have been handed out.
    std::string _handedOutKey;
    Check _check;
    Form _form;
    std::function<bool()> _isStored;
    Deadline _deadline = Deadline::BeforeShown;
    /// Whether the list under the key is the one that the owner stored last.
    bool _isListStored = false;
    std::size_t _handedOut = 0;
    Interfaces::IPrefsService* _prefsService = nullptr;
};

}  // namespace Services
