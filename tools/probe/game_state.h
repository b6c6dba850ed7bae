#pragma once

#include <nlohmann/json_fwd.hpp>

#include "app/application.h"

namespace Tools {

/// The answer to the probe's `state`: where the player stands in the game, and what is on the screen.
nlohmann::ordered_json DescribeState(App::Application& game);

}  // namespace Tools
