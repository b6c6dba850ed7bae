#pragma once

#include <cstdint>
#include <string>

#include "foundation/data/collection_type.h"

namespace Extensions::NumberExtensions {

/// "32,500", whatever the device's language. A float is cut to 7 significant digits and a double to 15, and is then
/// rounded to a whole number, halves away from zero.
std::string FormatWithCommas(std::int64_t value);
std::string FormatWithCommas(int value);
std::string FormatWithCommas(float value);
std::string FormatWithCommas(double value);

/// An amount behind its icon, as rich text: "<sprite name=cash>12,500".
std::string FormatWithIcon(std::int64_t amount, Game::CollectionType type);

/// The same text as FormatWithCommas: it never has decimals.
std::string FormatWithDecimalIfAny(float value);
std::string FormatWithDecimalIfAny(double value);

/// The three leading digits and a suffix: "1.23K", "12.3M", "1B". Values below 1,000 are written in full.
std::string FormatWithThousandsSuffix(std::int64_t value);

/// Equal to within a millionth of the larger of the two.
bool Approximately(float value, float other);

/// These stop at the ends of the range in place of overflowing.
std::int64_t SaturatingAdd(std::int64_t value, std::int64_t other);
std::int64_t SaturatingSubtract(std::int64_t value, std::int64_t other);

}  // namespace Extensions::NumberExtensions
