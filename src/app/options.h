#pragma once

#include <string>

#include "engine/runtime.h"
#include "foundation/namespaces.h"

namespace App {

/// How one run of the game is set up.
struct Options {
    Runtime::Setup runtime;
    /// Empty for the platform's own save folder.
    std::string saveFolder;
    /// Run by the probe or a test: nothing reaches the speakers or the desktop, and the calendar moves with the frames.
    bool headless = false;
    /// Seconds that the calendar is put forward by, as when the player comes back later.
    double clockShift = 0;
};

}  // namespace App
