#pragma once

#include <map>
#include <string>
#include <variant>

namespace Engine {

using PreferenceValue = std::variant<int, float, std::string>;
using PreferenceValues = std::map<std::string, PreferenceValue, std::less<>>;

}  // namespace Engine
