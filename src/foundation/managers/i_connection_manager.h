#pragma once

#include "engine/di/container.h"
#include "engine/reactive/property.h"
#include "foundation/namespaces.h"

namespace Common::Interfaces {

/// Whether the device is online.
class IConnectionManager : public IInitializable {
public:
    /// The first test has been made.
    virtual bool Initialized() const = 0;
    /// Once true, it stays true.
    virtual const Property<bool>& Available() const = 0;
};

}  // namespace Common::Interfaces
