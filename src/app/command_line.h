#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "app/options.h"

namespace App {

/// The options that the game and its tools share, as they were given.
struct CommandLine {
    /// Fills in the engine's defaults for what was left out.
    Options ToOptions() const;

    std::string saveFolder;
    std::string assetFolder = Assets::DefaultFolder();
    std::optional<glm::ivec2> size;
    std::optional<std::uint64_t> seed;
};

/// An option that only one program has.
struct OwnOption {
    std::string flag, valueName, description;
    /// Left as it is when the option is not given.
    std::string& value;
};

/// The frame of a `main`: reads the command line, watches for QuitSignal, calls `run` and gives the exit code.
/// A bad option or an exception becomes one plain line on standard error.
int RunProgram(int argc, char** argv, const std::string& name, const std::string& description,
               const std::function<void(const CommandLine&)>& run, const std::vector<OwnOption>& ownOptions = {});

}  // namespace App
