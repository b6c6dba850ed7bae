#pragma once

#include <cstdint>
#include <string>

#include "foundation/extensions/number_extensions.h"

namespace Game::Milestones {

/// Whole metres, as in "1,234M". The fraction is dropped, so a milestone never looks reached before it is.
inline std::string DistanceText(double metres) {
    return Extensions::NumberExtensions::FormatWithCommas(static_cast<std::int64_t>(metres)) + "M";
}

}  // namespace Game::Milestones
