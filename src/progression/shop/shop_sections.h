#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Shop {

/// Marks the part of the shop's list that holds the coin offers.
class CoinsPanel final : public Component {};

/// Marks the part of the shop's list that holds the gem offers.
class GemsPanel final : public Component {};

}  // namespace Shop
