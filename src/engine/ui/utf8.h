#pragma once

#include <string_view>

namespace Engine {

/// Takes the first character off a text that is not empty. A broken sequence reads as a question mark.
char32_t TakeCharacter(std::string_view& text);

}  // namespace Engine
