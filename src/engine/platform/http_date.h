#pragma once

#include <optional>
#include <string>

#include "engine/core/date_time.h"

namespace Engine {

/// Reads exactly the form "Tue, 15 Nov 1994 08:12:31 GMT", as a time in UTC.
std::optional<DateTime> ParseHttpDate(const std::string& text);

}  // namespace Engine
