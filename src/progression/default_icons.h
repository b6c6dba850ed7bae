#pragma once

#include <vector>

#include "game/data/collection_default_icon.h"

namespace Game {

/// `sprite` if it is set, else the first default icon of that kind, else no picture.
inline Sprite IconOrDefault(const Sprite& sprite, CollectionType type,
                            const std::vector<Data::CollectionDefaultIcon>& defaultIcons) {
    if (sprite) return sprite;
    for (const Data::CollectionDefaultIcon& icon : defaultIcons) {
        if (icon.Type == type) return icon.Sprite;
    }
    return {};
}

}  // namespace Game
