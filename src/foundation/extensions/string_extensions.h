#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "foundation/namespaces.h"

namespace Engine {
class Device;
}

namespace Extensions::StringExtensions {

/// A missing text is an empty one.
inline bool IsNullOrEmpty(std::string_view text) {
    return text.empty();
}

/// Whether the first two words are the same, which is how "City Hatch 2" finds the template "City Hatch".
/// A name of one word only matches itself.
bool IsSameCarName(std::string_view carName, std::string_view other);

/// Three, four, six or eight hexadecimal digits, with or without a "#". Anything else is transparent black.
Color ToColor(std::string_view hex);

void CopyToClipboard(const std::string& text, Device& device);

}  // namespace Extensions::StringExtensions
