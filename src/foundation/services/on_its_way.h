#pragma once

#include <functional>
#include <string>
#include <string_view>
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

    /// How soon a change of the entries must reach the disk.
    enum class Change {
        /// Something is granted or handed out: before the frame is shown.
        Decisive,
        /// What is owed only moves elsewhere in the store, as a count's step does, and the sum stays: the background
        /// writer will do.
        InPassing,
    };

    /// How the entries stand under the key.
    enum class Form {
        List,
        /// At most one entry, stored as the record itself.
        One,
    };

    OnItsWay(std::string_view key, Check check, Form form = Form::List)
        : _key(key), _check(std::move(check)), _form(form) {}

    /// A subclass of the owner's with an Inject of its own must call this one.
    void Inject(Container& container) { container.Fill(_prefsService); }
    /// `isStored` answers whether anything is stored now. Until it is given, everything is.
    void StoreOnlyWhile(std::function<bool()> isStored) { _isStored = std::move(isStored); }

    /// What the last run left on its way, in the order in which it was stored, in a time that grows with the entries
    /// and no faster. An entry that can't be read or fails the check is logged, left out and no longer stored.
    std::vector<T> Collect() {
        if (!_prefsService->HasKey(_key)) return {};
        std::vector<T> entries = _prefsService->LoadEach<T>(_key);
        std::erase_if(entries, [this](const T& entry) {
            const std::string problem = _check(entry);
            if (!problem.empty()) {
                Log::Error("the saved record \"{}\" holds {}, which {}; it is left out", _key,
                           RecordWriter::ToJson(entry), problem);
            }
            return !problem.empty();
        });
        // What is left out is no longer stored, and what stays is stored as the game writes it.
        Store(entries, Change::InPassing);
        return entries;
    }

    /// Stores `entries`, a list of T, as all that is on its way now: the key is deleted when there are none.
    template <class Entries>
    void Store(const Entries& entries, Change change = Change::Decisive) {
        // Then what it stands for is not stored either, so that a kill takes it back as a whole.
        if (_isStored && !_isStored()) return _prefsService->Delete(_key);

        if (std::empty(entries)) {
            _prefsService->Delete(_key);
        } else if (_form == Form::One) {
            _prefsService->Save(_key, *std::begin(entries));
        } else {
            _prefsService->Save(_key, std::vector<T>(std::begin(entries), std::end(entries)));
        }
        if (change == Change::Decisive) _prefsService->WriteThisFrameAtOnce();
    }

private:
    std::string_view _key;
    Check _check;
    Form _form;
    std::function<bool()> _isStored;
    Interfaces::IPrefsService* _prefsService = nullptr;
};

}  // namespace Services
