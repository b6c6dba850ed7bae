#pragma once

#include <memory>
#include <string_view>

#include "engine/core/texture.h"

namespace Engine {

/// Decodes the bytes of a PNG or a JPEG file. Null for anything else, and for a picture too large to be a texture.
std::shared_ptr<Texture> DecodeImage(std::string_view file);

}  // namespace Engine
