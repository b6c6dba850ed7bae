#pragma once

#include <cstdint>

namespace Engine {

/// Sorts scene objects for cameras and for physics: a number from 0 to 31 whose meaning is the game's.
using Layer = int;
using LayerMask = std::uint32_t;

inline constexpr Layer kDefaultLayer = 0;
inline constexpr int kLayerCount = 32;
inline constexpr LayerMask kAllLayers = ~LayerMask{0};

template <class... Layers>
constexpr LayerMask MaskOf(Layers... layers) {
    return ((LayerMask{1} << layers) | ...);
}

}  // namespace Engine
