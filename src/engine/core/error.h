#pragma once

#include <stdexcept>

namespace Engine {

/// Something the game cannot run without is missing or wrong. The message names the cause in words for a person;
/// the programs print it and exit.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace Engine
