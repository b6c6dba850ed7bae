#pragma once

#include <fmt/format.h>

#include <algorithm>
#include <string_view>

#include "engine/core/log.h"

// A stored value that the game can't show, such as a level past the last or a negative distance, is read as the
// nearest one that it can. The log says so once, naming the record's key and the member, as it names a member that
// can't be read at all.
namespace Services {

/// The line for a value that the caller replaces in a way of its own: `instead` says how.
inline void LogNotShown(std::string_view key, std::string_view member, std::string_view value,
                        std::string_view instead) {
    Engine::Log::Warning("the saved record \"{}\": {} holds {}, which the game can't show; {}", key, member, value,
                         instead);
}

/// `value`, or the nearer of `lowest` and `highest` when it lies outside them.
template <class T>
T NearestShown(std::string_view key, std::string_view member, T value, T lowest, T highest) {
    const T nearest = std::clamp(value, lowest, highest);
    if (nearest != value) LogNotShown(key, member, fmt::format("{}", value), fmt::format("read as {}", nearest));
    return nearest;
}

}  // namespace Services
