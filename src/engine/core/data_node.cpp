/*
 * Reads JSON text into a tree and hands out nodes, each a pointer to one value of that tree with
 * the path that led to it. Parse makes the root node and lookups make child nodes with longer
 * paths, so that a refusal can name the exact field. The nodes share ownership of one document,
 * which stays alive as long as any of them does. Typed reads check the kind and range of the value
 * and end in Fail, which throws, when it doesn't fit.
 */
#include "engine/core/data_node.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <limits>
#include <nlohmann/json.hpp>
#include <system_error>

#include "engine/core/error.h"

namespace Engine {
namespace {

/// What stands in for a number too large for a double while the text is parsed: a text that no record or asset spells.
constexpr std::string_view kHugeMark = "\"\\u0001+\"", kNegativeHugeMark = "\"\\u0001-\"";
constexpr std::string_view kNumberCharacters = "+-.0123456789eE";

/// Whether a number that no double can hold lies beyond the largest, rather than below the smallest, which the parser
/// reads as zero: whether its first digit stands before the point, once the exponent has moved it.
bool IsAboveOne(std::string_view number) {
    const std::size_t exponentAt = std::min(number.find_first_of("eE"), number.size());
    const std::string_view digits = number.substr(0, exponentAt);
    const std::size_t point = std::min(digits.find('.'), digits.size());
    const std::size_t first = digits.find_first_of("123456789");
    if (first == std::string_view::npos) return false;
    // The place of the first digit that is not zero: 1 for the units, 0 for the tenths, -1 for the hundredths.
    const auto place =
        first < point ? static_cast<std::int64_t>(point - first) : -static_cast<std::int64_t>(first - point) + 1;
    // Without an exponent this is empty, from_chars finds no digits and the shift stays 0. The
    // start is capped because substr throws when it lies past the end.
    std::string_view exponent = number.substr(std::min(exponentAt + 1, number.size()));
    // from_chars takes a minus sign but no plus.
    if (exponent.starts_with('+')) exponent.remove_prefix(1);
    std::int64_t shift = 0;
    const auto [end, problem] = std::from_chars(exponent.data(), exponent.data() + exponent.size(), shift);
    // An exponent too long for any integer is too long for any number.
    if (problem == std::errc::result_out_of_range) return !exponent.starts_with('-');
    // For 12.5e400 the place is 2 and the shift 400, together 402: too large. For 0.001e-400 they
    // are -2 and -400: too small.
    return place + shift > 0;
}

// from_chars reports the same error for 1e400 and 1e-400, so IsAboveOne has to tell them apart;
// only the first is huge.
bool IsHuge(std::string_view number) {
    double value = 0;
    const auto [end, problem] = std::from_chars(number.data(), number.data() + number.size(), value);
    return problem == std::errc::result_out_of_range && IsAboveOne(number);
}

/// The parser refuses a whole text over one number that a double can't hold, so such numbers are marked first.
/// Whether any was.
bool MarkHugeNumbers(std::string& json) {
    std::string marked;
    bool isInText = false, anyMarked = false;
    for (std::size_t at = 0; at < json.size();) {
        const char character = json[at];
        // Digits inside a quoted text are no numbers, so the scan tracks the quotes and copies
        // what lies between them as it stands.
        if (isInText || (character != '-' && (character < '0' || character > '9'))) {
            // An escaped character is copied along with its backslash, so that an escaped quote
            // doesn't end the text.
            if (isInText && character == '\\' && at + 1 < json.size()) marked += json[at++];
            if (character == '"') isInText = !isInText;
            marked += json[at++];
            continue;
        }
        const std::size_t end = std::min(json.find_first_not_of(kNumberCharacters, at), json.size());
        const std::string_view number = std::string_view(json).substr(at, end - at);
        if (IsHuge(number)) {
            // The marks carry their own quotes: the number becomes a JSON string, and the text
            // around it still parses.
            marked += number.front() == '-' ? kNegativeHugeMark : kHugeMark;
            anyMarked = true;
        } else {
            marked += number;
        }
        at = end;
    }
    json = std::move(marked);
    return anyMarked;
}

// Walks lists and objects down to their texts and replaces each mark with an infinity of its sign.
// That still counts as a number, so AsDouble can refuse it under the path of its own field.
void UnmarkHugeNumbers(nlohmann::ordered_json& value) {
    if (value.is_structured()) {
        for (auto& element : value) UnmarkHugeNumbers(element);
    } else if (value.is_string()) {
        const std::string& text = value.get_ref<const std::string&>();
        // The parser has decoded the escape by now, so a mark is just two characters long.
        if (text.size() == 2 && text[0] == '\u0001' && (text[1] == '+' || text[1] == '-')) {
            value = (text[1] == '-' ? -1 : 1) * std::numeric_limits<double>::infinity();
        }
    }
}

}  // namespace

// Nodes point into `root`, so the tree must not be changed once Parse has handed out the first
// node.
struct DataNode::Document {
    std::string file;
    nlohmann::ordered_json root;
};

// `value` must lie inside the document's tree, since only its address is kept.
DataNode::DataNode(std::shared_ptr<const Document> document, const nlohmann::ordered_json& value, std::string path)
    : _document(std::move(document)), _value(&value), _path(std::move(path)) {}

DataNode DataNode::Parse(std::string_view json, std::string file) {
    auto document = std::make_shared<Document>();
    document->file = std::move(file);
    try {
        try {
            document->root = nlohmann::ordered_json::parse(json);
        } catch (const nlohmann::json::out_of_range&) {
            // A number that a double can't hold; any other fault of the text is found again on the second reading.
            std::string text(json);
            // With nothing marked, a second reading would fail the same way, so the first error
            // goes on to the outer catch.
            if (!MarkHugeNumbers(text)) throw;
            document->root = nlohmann::ordered_json::parse(text);
            UnmarkHugeNumbers(document->root);
        }
    } catch (const nlohmann::json::exception& error) {
        const std::string_view reason = error.what();
        // Drops the library's bracketed error code from the front of the message. Without a
        // bracket, npos + 1 wraps to 0 and the whole message is kept.
        throw FatalError(fmt::format("{} is not valid JSON:{}", document->file, reason.substr(reason.find(']') + 1)));
    }
    return {document, document->root, ""};
}

DataNode DataNode::operator[](std::string_view key) const {
    if (std::optional<DataNode> field = Find(key)) return *std::move(field);
    // This node exists only to lend its path to the message, as in "Cars[2].Position is missing";
    // its value is the parent's and is not read.
    DataNode(_document, *_value, PathTo(key)).Fail("is missing");
}

// A field that is there but null is still found; only an absent key gives nothing.
std::optional<DataNode> DataNode::Find(std::string_view key) const {
    if (!_value->is_object()) Fail("must be an object");
    const auto field = _value->find(std::string(key));
    if (field == _value->end()) return std::nullopt;
    return DataNode(_document, *field, PathTo(key));
}

std::vector<DataNode> DataNode::Items() const {
    if (!IsList()) Fail("must be a list");
    std::vector<DataNode> items;
    items.reserve(_value->size());
    // The size before the push is the index of the new item, so the first one under "Cars" is
    // "Cars[0]".
    for (const auto& item : *_value) items.push_back({_document, item, fmt::format("{}[{}]", _path, items.size())});
    return items;
}

std::vector<std::pair<std::string, DataNode>> DataNode::Fields() const {
    if (!_value->is_object()) Fail("must be an object");
    std::vector<std::pair<std::string, DataNode>> fields;
    for (auto field = _value->begin(); field != _value->end(); ++field) {
        fields.emplace_back(field.key(), DataNode(_document, *field, PathTo(field.key())));
    }
    return fields;
}

bool DataNode::IsNull() const {
    return _value->is_null();
}

bool DataNode::IsText() const {
    return _value->is_string();
}

bool DataNode::IsNumber() const {
    return _value->is_number();
}

bool DataNode::IsList() const {
    return _value->is_array();
}

bool DataNode::AsBool() const {
    if (!_value->is_boolean()) Fail("must be true or false");
    return _value->get<bool>();
}

int DataNode::AsInt() const {
    const std::int64_t number = AsLong();
    // 3000000000 passes AsLong but doesn't fit a 32-bit int, and the cast below would change it
    // without a word.
    if (!std::in_range<int>(number)) Fail("is too large");
    return static_cast<int>(number);
}

int DataNode::AsPositiveInt() const {
    const int value = AsInt();
    if (value < 1) Fail("must be at least 1");
    return value;
}

std::int64_t DataNode::AsLong() const {
    if (!_value->is_number_integer()) Fail("must be a whole number");
    // The parser keeps whole numbers without a minus sign as unsigned. One above
    // 9223372036854775807 would come out of the signed read as another number.
    if (_value->is_number_unsigned() && !std::in_range<std::int64_t>(_value->get<std::uint64_t>()))
        Fail("is too large");
    return _value->get<std::int64_t>();
}

float DataNode::AsFloat() const {
    const auto number = static_cast<float>(AsDouble());
    // A double such as 1e39 is finite but becomes infinite as a float, so the check is made again
    // after the cast.
    if (!std::isfinite(number)) Fail("is too large");
    return number;
}

double DataNode::AsDouble() const {
    if (!IsNumber()) Fail("must be a number");
    const auto number = _value->get<double>();
    if (!std::isfinite(number)) Fail("is too large");
    return number;
}

std::string DataNode::AsText() const {
    if (!IsText()) Fail("must be a text");
    return _value->get<std::string>();
}

Vec2 DataNode::AsVec2() const {
    float numbers[2];
    ReadNumbers(numbers);
    return {numbers[0], numbers[1]};
}

Vec3 DataNode::AsVec3() const {
    float numbers[3];
    ReadNumbers(numbers);
    return {numbers[0], numbers[1], numbers[2]};
}

Color DataNode::AsColor() const {
    const std::optional<Color> color = ParseColor(AsText());
    if (!color) Fail("must be a colour such as \"#ffcc00\"");
    return *color;
}

Curve DataNode::AsCurve() const {
    std::vector<Vec2> keys;
    for (const DataNode& key : Items()) keys.push_back(key.AsVec2());
    // Equal x values pass: 0, 1, 1 is accepted, and 0, 2, 1 is refused. An empty list is refused
    // too.
    if (keys.empty() || !std::ranges::is_sorted(keys, {}, [](Vec2 key) { return key.x; })) {
        Fail("must list [x, y] keys in rising order of x");
    }
    return Curve(std::move(keys));
}

int DataNode::AsIndex(std::size_t count) const {
    const int index = AsInt();
    // cmp_greater_equal compares the signed and the unsigned number by value. With a count of 3, 0
    // to 2 pass; with 0, nothing does.
    if (index < 0 || std::cmp_greater_equal(index, count)) Fail(fmt::format("must be at least 0 and below {}", count));
    return index;
}

int DataNode::AsChoice(std::span<const std::string_view> names) const {
    const auto found = std::ranges::find(names, AsText());
    if (found == names.end()) Fail(fmt::format("must be one of {}", fmt::join(names, ", ")));
    return static_cast<int>(found - names.begin());
}

void DataNode::Fail(std::string_view problem) const {
    throw FatalError(fmt::format("{}: {} {}", _document->file, _path.empty() ? "the whole file" : _path, problem));
}

std::string DataNode::PathTo(std::string_view key) const {
    return _path.empty() ? std::string(key) : fmt::format("{}.{}", _path, key);
}

void DataNode::ReadNumbers(std::span<float> numbers) const {
    const auto isNumber = [](const nlohmann::ordered_json& item) { return item.is_number(); };
    // The size must match before the loop below indexes the list, because the const operator[]
    // doesn't check its range.
    if (!IsList() || _value->size() != numbers.size() || !std::all_of(_value->begin(), _value->end(), isNumber)) {
        Fail(fmt::format("must be a list of {} numbers", numbers.size()));
    }
    for (std::size_t i = 0; i < numbers.size(); ++i) {
        // Reading through a child node makes a number that is too large fail under its own path,
        // such as "Position[1]".
        numbers[i] = DataNode(_document, (*_value)[i], fmt::format("{}[{}]", _path, i)).AsFloat();
    }
}

}  // namespace Engine
