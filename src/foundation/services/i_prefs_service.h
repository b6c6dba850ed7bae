#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/preference_values.h"
#include "foundation/services/record_reader.h"
#include "foundation/services/record_writer.h"

namespace Services::Interfaces {

/// The gateway to everything that outlasts a restart. record_traits.h shows how a class becomes a record.
class IPrefsService {
public:
    virtual ~IPrefsService() = default;

    virtual bool HasKey(std::string_view key) const = 0;

    /// An int, a float or a bool is stored as a number, and anything else as JSON text.
    template <class T>
    void Save(std::string_view key, const T& data) {
        if constexpr (std::same_as<T, int> || std::same_as<T, float>) {
            SaveValue(key, data);
        } else if constexpr (std::same_as<T, bool>) {
            SaveValue(key, data ? 1 : 0);
        } else {
            SaveValue(key, RecordWriter::ToJson(data));
        }
    }

    virtual void Delete(std::string_view key) = 0;

    /// Zero or false when the key is missing.
    virtual int LoadInt(std::string_view key) const = 0;
    virtual float LoadFloat(std::string_view key) const = 0;
    virtual bool LoadBool(std::string_view key) const = 0;

    /// The stored record or list, or a fresh one when the key is missing. One that can't be read is logged and set
    /// aside in a file of its own beside the save, and a fresh one takes its place.
    template <class T>
    T Load(std::string_view key) {
        T data{};
        if constexpr (kIsOptional<T>) data.emplace();
        if (LoadJson(key, [&data](const DataNode& json) { RecordReader::Read(json, data); })) return data;
        return T{};
    }

    /// A stored list, entry by entry: an entry that can't be read as a T is logged and left out, and the others are
    /// kept. A record stored on its own reads as a list of one, and a missing key as an empty list. The first `from`
    /// entries are passed over unread.
    template <class T>
    std::vector<T> LoadEach(std::string_view key, std::size_t from = 0) {
        std::vector<T> entries;
        const auto readEntry = [&entries](const DataNode& json) {
            try {
                RecordReader::Read(json, entries.emplace_back());
            } catch (const FatalError& error) {
                entries.pop_back();
                Log::Error("{}; it is left out", error.what());
            }
        };
        LoadJson(key, [&readEntry, from](const DataNode& json) {
            if (!json.IsList()) return from == 0 ? readEntry(json) : void();
            std::size_t index = 0;
            for (const DataNode& entry : json.Items()) {
                if (index++ >= from) readEntry(entry);
            }
        });
        return entries;
    }

    /// What this frame stores is on the disk before the frame is shown, and not only within a second: for a payment
    /// or anything else granted, which a kill must not lose.
    virtual void WriteBeforeShown() = 0;

private:
    virtual void SaveValue(std::string_view key, PreferenceValue value) = 0;
    /// Calls `read` if the key is there. False when its text is not JSON or `read` refuses it.
    virtual bool LoadJson(std::string_view key, const std::function<void(const DataNode&)>& read) = 0;
};

}  // namespace Services::Interfaces
