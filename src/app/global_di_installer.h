#pragma once

#include "engine/di/container.h"
#include "foundation/namespaces.h"
#include "progression/shop/shop_config.h"

namespace Common::DI {

/// Binds the project-wide services, each under its interfaces only. They start in the order they are bound.
class GlobalDIInstaller {
public:
    explicit GlobalDIInstaller(Shop::ShopConfig shopConfig) : _shopConfig(std::move(shopConfig)) {}

    void InstallBindings(Container& container) const;

private:
    Shop::ShopConfig _shopConfig;
};

}  // namespace Common::DI
