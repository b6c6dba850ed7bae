#include "engine/platform/image_decoder.h"

#include <stb_image.h>

#include <cstring>
#include <utility>

namespace Engine {
namespace {

/// A small file can unpack into an enormous picture.
constexpr int kLongestSide = 4096;

/// The decoder knows more formats, one of which has no signature and would make a picture of almost anything.
bool HasKnownSignature(std::string_view file) {
    return file.starts_with("\x89PNG") || file.starts_with("\xff\xd8\xff");
}

}  // namespace

std::shared_ptr<Texture> DecodeImage(std::string_view file) {
    if (!HasKnownSignature(file) || !std::in_range<int>(file.size())) return nullptr;
    const auto* bytes = reinterpret_cast<const stbi_uc*>(file.data());
    const int size = static_cast<int>(file.size());
    int width = 0, height = 0, channels = 0;
    if (!stbi_info_from_memory(bytes, size, &width, &height, &channels)) return nullptr;
    if (width > kLongestSide || height > kLongestSide) return nullptr;

    const std::unique_ptr<stbi_uc, decltype(&stbi_image_free)> rows(
        stbi_load_from_memory(bytes, size, &width, &height, &channels, STBI_rgb_alpha), stbi_image_free);
    if (!rows) return nullptr;

    // A file starts with its top row, a texture with its bottom one.
    auto texture = std::make_shared<Texture>(width, height);
    const std::size_t rowBytes = width * sizeof(Color32);
    for (int y = 0; y < height; ++y) {
        std::memcpy(&texture->pixels[(height - 1 - y) * width], rows.get() + y * rowBytes, rowBytes);
    }
    return texture;
}

}  // namespace Engine
