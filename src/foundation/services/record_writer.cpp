#include "foundation/services/record_writer.h"

#include <fmt/core.h>

#include <cmath>

namespace Services {
namespace {

/// The fewest digits that read back as the same number, and never the look of an integer.
template <class Number>
std::string ShortestForm(Number number) {
    // JSON has no word for what is not finite, and one stray coordinate must not cost the whole record.
    const std::string text = fmt::format("{}", std::isfinite(number) && number != 0 ? number : 0);
    return text.find_first_of(".e") == std::string::npos ? text + ".0" : text;
}

}  // namespace

void RecordWriter::WriteNumber(float number) {
    _json += ShortestForm(number);
}

void RecordWriter::WriteNumber(double number) {
    _json += ShortestForm(number);
}

void RecordWriter::WriteText(std::string_view text) {
    _json += '"';
    for (const char character : text) {
        if (static_cast<unsigned char>(character) < ' ') {
            _json += fmt::format("\\u{:04x}", static_cast<int>(character));
            continue;
        }
        if (character == '"' || character == '\\') _json += '\\';
        _json += character;
    }
    _json += '"';
}

void RecordWriter::Separate() {
    if (_json.back() != '{' && _json.back() != '[') _json += ',';
}

}  // namespace Services
