/*
 * Turns designer data into checked values, and reports a value that breaks a rule through Fail on
 * its own node. The list readers build on one another: ReadCircuit calls ReadGroundList, which
 * takes its items from ReadSome, so an empty list is refused in all three.
 */
#include "town/reading.h"

#include <algorithm>
#include <string>

namespace Town {

Vec3 ReadGround(const DataNode& point) {
    const Vec2 plan = point.AsVec2();
    // The second number of the pair becomes z, so [3, 5] gives (3, 0, 5).
    return {plan.x, 0, plan.y};
}

std::vector<Vec3> ReadGroundList(const DataNode& points) {
    std::vector<Vec3> list;
    for (const DataNode& point : ReadSome(points)) list.push_back(ReadGround(point));
    return list;
}

std::vector<Vec3> ReadCircuit(const DataNode& points) {
    std::vector<Vec3> corners = ReadGroundList(points);
    if (corners.size() < 4 || std::ranges::adjacent_find(corners) != corners.end()) {
        points.Fail("must list at least four different points");
    }
    return corners;
}

std::int64_t ReadAmount(const DataNode& amount) {
    if (amount.AsLong() < 0) amount.Fail("must not be negative");
    return amount.AsLong();
}

float ReadPositive(const DataNode& number) {
    // Zero is refused here, whereas ReadAmount accepts it.
    if (number.AsFloat() <= 0) number.Fail("must be positive");
    return number.AsFloat();
}

std::vector<DataNode> ReadSome(const DataNode& list) {
    std::vector<DataNode> items = list.Items();
    if (items.empty()) list.Fail("must not be empty");
    return items;
}

void RefuseOtherFields(const DataNode& entry, std::string_view kind, const std::vector<std::string_view>& own,
                       std::span<const std::string_view> common) {
    for (const auto& [key, value] : entry.Fields()) {
        const bool isKnown = key == "note" || std::ranges::count(own, key) || std::ranges::count(common, key);
        // Fails on the field's value rather than on the entry, so that the report points at the
        // misspelt field.
        if (!isKnown) value.Fail("is not a field of a " + std::string(kind));
    }
}

}  // namespace Town
