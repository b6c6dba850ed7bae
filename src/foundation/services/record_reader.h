#pragma once

#include <concepts>
#include <cstdint>
#include <string>
#include <string_view>
#include <type_traits>

#include "engine/core/data_node.h"
#include "foundation/services/record_traits.h"

namespace Services {

/// Fills a record from JSON. A member that the JSON lacks keeps its value and one that the record lacks is skipped;
/// a value of the wrong kind is refused as DataNode refuses it.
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
                Read(itemNode, item);
                value.push_back(std::move(item));
            }
        } else {
            RecordReader reader(node);
            value.Describe(reader);
        }
    }

    /// What a record's Describe calls.
    template <class T>
    void operator()(std::string_view name, T& member) const {
        if (const std::optional<DataNode> field = _record.Find(name)) Read(*field, member);
    }

private:
    explicit RecordReader(const DataNode& record) : _record(record) {}

    const DataNode& _record;
};

}  // namespace Services
