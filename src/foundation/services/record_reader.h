#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/data_node.h"
#include "engine/core/error.h"
#include "foundation/services/record_traits.h"

namespace Services {

/// Fills a record from JSON. A member that the JSON lacks keeps its value and one that the record lacks is skipped.
/// A damaged part costs only itself (record_traits.h tells how): it is logged once, naming the record and the part.
/// Read refuses, as DataNode refuses a value, only what can't be read as a T at all: a record that is not an object,
/// a list that is not a list, or a record whose essential member can't be read.
class RecordReader {
public:
    template <class T>
    static void Read(const DataNode& node, T& value) {
        if constexpr (std::same_as<T, bool>) {
            value = node.AsBool();
        } else if constexpr (std::same_as<T, std::int64_t>) {
            value = node.AsLong();
        } else if constexpr (std::same_as<T, int> || std::is_enum_v<T>) {
            value = static_cast<T>(node.AsInt());
        } else if constexpr (std::same_as<T, float>) {
            value = node.AsFloat();
        } else if constexpr (std::same_as<T, double>) {
            value = node.AsDouble();
        } else if constexpr (std::same_as<T, std::string>) {
            value = node.IsNull() ? "" : node.AsText();
        } else if constexpr (kIsOptional<T>) {
            value.reset();
            if (!node.IsNull()) Read(node, value.emplace());
        } else if constexpr (kIsList<T>) {
            value.clear();
            for (const DataNode& itemNode : node.Items()) {
                typename T::value_type item{};
                if (TryRead(itemNode, item)) {
                    value.push_back(std::move(item));
                } else if constexpr (MarksUnreadable<typename T::value_type>) {
                    value.push_back(T::value_type::Unreadable());
                }
            }
        } else {
            // Its first member's look-up refuses what is not an object.
            RecordReader reader(node);
            value.Describe(reader);
        }
    }

    /// What a record's Describe calls.
    template <class T>
    void operator()(std::string_view name, T& member) const {
        const std::optional<DataNode> field = _record.Find(name);
        if (!field) return;
        // Read into a copy, so that a member refused half-way keeps all of its value.
        T read = member;
        if (TryRead(*field, read)) {
            member = std::move(read);
        } else if constexpr (MarksUnreadable<T>) {
            member = T::Unreadable();
        }
    }

    template <class T>
    void operator()(std::string_view name, T& member, Essential) const {
        if (const std::optional<DataNode> field = _record.Find(name)) Read(*field, member);
    }

private:
    explicit RecordReader(const DataNode& record) : _record(record) {}

    /// False, once logged, when `node` can't be read.
    template <class T>
    static bool TryRead(const DataNode& node, T& value) {
        try {
            Read(node, value);
            return true;
        } catch (const FatalError& error) {
            LogLeftOut(node, error);
            return false;
        }
    }

    static void LogLeftOut(const DataNode& node, const FatalError& error);

    const DataNode& _record;
};

}  // namespace Services
