#pragma once

#include "engine/reactive/property.h"
#include "foundation/namespaces.h"

namespace Common::Managers {

/// The player's switches. Setting one applies it and stores it.
class ISettingsManager {
public:
    virtual ~ISettingsManager() = default;

    virtual Property<bool>& Sounds() = 0;
    virtual Property<bool>& Haptics() = 0;
    virtual Property<bool>& Shadows() = 0;
};

}  // namespace Common::Managers
