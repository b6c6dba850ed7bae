#include "foundation/extensions/number_extensions.h"

#include <fmt/core.h>

#include <algorithm>
#include <cmath>
#include <limits>

namespace Extensions::NumberExtensions {
namespace {

constexpr std::int64_t kLargest = std::numeric_limits<std::int64_t>::max();
constexpr std::int64_t kSmallest = std::numeric_limits<std::int64_t>::min();
constexpr std::size_t kGroupSize = 3;
constexpr std::size_t kFloatDigits = 7;
constexpr std::size_t kDoubleDigits = 15;

std::string Grouped(std::string digits) {
    for (std::size_t end = digits.size(); end > kGroupSize; end -= kGroupSize) digits.insert(end - kGroupSize, 1, ',');
    return digits;
}

/// Keeps the first `count` digits and zeroes the rest, halves going up. The first digit must have room for a carry.
void RoundDigits(std::string& digits, std::size_t count) {
    if (count >= digits.size()) return;
    bool carry = digits[count] >= '5';
    std::fill(digits.begin() + static_cast<std::ptrdiff_t>(count), digits.end(), '0');
    while (carry) {
        char& digit = digits[--count];
        carry = digit == '9';
        digit = carry ? '0' : static_cast<char>(digit + 1);
    }
}

// Works on the decimal digits, since rounding in binary would put some halves on the wrong side.
std::string FormatRounded(double value, std::size_t significantDigits) {
    // Enough to write any double from 0.1 upwards exactly.
    constexpr std::size_t kDecimals = 60;
    if (!std::isfinite(value)) return fmt::format("{}", value);

    std::string digits = fmt::format("0{:.{}f}", std::abs(value), kDecimals);
    const std::size_t wholeDigits = digits.find('.');
    digits.erase(wholeDigits, 1);
    RoundDigits(digits, std::min(digits.find_first_not_of('0'), digits.size()) + significantDigits);
    RoundDigits(digits, wholeDigits);
    digits.resize(wholeDigits);
    digits.erase(0, digits.find_first_not_of('0'));
    return digits.empty() ? "0" : (value < 0 ? "-" : "") + Grouped(digits);
}

}  // namespace

std::string FormatWithCommas(std::int64_t value) {
    const std::string text = std::to_string(value);
    return value < 0 ? "-" + Grouped(text.substr(1)) : Grouped(text);
}

std::string FormatWithCommas(int value) {
    return FormatWithCommas(std::int64_t{value});
}

std::string FormatWithCommas(float value) {
    return FormatRounded(value, kFloatDigits);
}

std::string FormatWithCommas(double value) {
    return FormatRounded(value, kDoubleDigits);
}

std::string FormatWithIcon(std::int64_t amount, Game::CollectionType type) {
    return fmt::format("<sprite name={}>{}", SpriteNameOf(type), FormatWithCommas(amount));
}

std::string FormatWithDecimalIfAny(float value) {
    return FormatWithCommas(value);
}

std::string FormatWithDecimalIfAny(double value) {
    return FormatWithCommas(value);
}

std::string FormatWithThousandsSuffix(std::int64_t value) {
    constexpr std::pair<std::int64_t, char> kSuffixes[] = {{1'000'000'000, 'B'}, {1'000'000, 'M'}, {1'000, 'K'}};
    std::int64_t dropped = 1;
    while (value / dropped >= 1'000) dropped *= 10;
    const std::int64_t leading = value / dropped * dropped;

    for (const auto& [unit, suffix] : kSuffixes) {
        if (leading >= unit) return fmt::format("{}{}", static_cast<double>(leading) / unit, suffix);
    }
    return FormatWithCommas(value);
}

bool Approximately(float value, float other) {
    constexpr float kRelativeTolerance = 1e-6f;
    constexpr float kLeastTolerance = 8 * std::numeric_limits<float>::min();
    const float magnitude = std::max(std::abs(value), std::abs(other));
    return std::abs(other - value) < std::max(kRelativeTolerance * magnitude, kLeastTolerance);
}

std::int64_t SaturatingAdd(std::int64_t value, std::int64_t other) {
    return other > 0 ? std::min(value, kLargest - other) + other : std::max(value, kSmallest - other) + other;
}

std::int64_t SaturatingSubtract(std::int64_t value, std::int64_t other) {
    return other > 0 ? std::max(value, kSmallest + other) - other : std::min(value, kLargest + other) - other;
}

}  // namespace Extensions::NumberExtensions
