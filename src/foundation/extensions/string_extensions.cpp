#include "foundation/extensions/string_extensions.h"

#include "engine/platform/device.h"

namespace Extensions::StringExtensions {
namespace {

std::string_view FirstTwoWords(std::string_view name) {
    const std::size_t firstBlank = name.find(' ');
    return firstBlank == std::string_view::npos ? name : name.substr(0, name.find(' ', firstBlank + 1));
}

}  // namespace

bool IsSameCarName(std::string_view carName, std::string_view other) {
    return FirstTwoWords(carName) == FirstTwoWords(other);
}

Color ToColor(std::string_view hex) {
    std::string text = hex.find('#') == std::string_view::npos ? "#" : "";
    return ParseColor(text.append(hex)).value_or(kClear);
}

void CopyToClipboard(const std::string& text, Device& device) {
    device.SetClipboard(text);
}

}  // namespace Extensions::StringExtensions
