#pragma once

#include <cstdint>
#include <span>
#include <string_view>
#include <vector>

#include "engine/core/data_node.h"
#include "foundation/namespaces.h"

// The forms that recur throughout designer data. Each refuses a bad value by its file and its field.
namespace Town {

/// A point on the ground, written as [x, z].
Vec3 ReadGround(const DataNode& point);
std::vector<Vec3> ReadGroundList(const DataNode& points);
/// The start and the corners of a closed circuit.
std::vector<Vec3> ReadCircuit(const DataNode& points);
/// An amount of money or the like, which can't be negative.
std::int64_t ReadAmount(const DataNode& amount);
float ReadPositive(const DataNode& number);
/// The items of a list that must have at least one.
std::vector<DataNode> ReadSome(const DataNode& list);

/// For an entry that may leave fields out, where a misspelt one would otherwise pass for one that was left out. The
/// entry may have the `common` fields of its family, those of its `own`, and a "note". `kind` is what it is called.
void RefuseOtherFields(const DataNode& entry, std::string_view kind, const std::vector<std::string_view>& own,
                       std::span<const std::string_view> common = {});

}  // namespace Town
