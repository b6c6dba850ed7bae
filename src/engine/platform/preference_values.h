#pragma once

#include <map>
#include <memory>
#include <string>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

/// A value that the store and its writers share, and nobody changes: a state of the store is copied by its keys
/// alone, however long its texts.
using SharedPreferenceValue = std::shared_ptr<const PreferenceValue>;
using SharedPreferenceValues = std::map<std::string, SharedPreferenceValue, std::less<>>;

/// What changed in the store from one of its states to a later one.
struct PreferenceChanges {
    /// Every key was deleted before the others were set.
    bool cleared = false;
    /// A null value is a deleted key.
    SharedPreferenceValues keys;

    bool IsEmpty() const { return !cleared && keys.empty(); }
};

}  // namespace Engine
