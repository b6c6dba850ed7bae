#pragma once

#include <string_view>

#include "foundation/namespaces.h"

namespace Common::Managers {

/// Where missions and races report to analytics, each under the name of its scene object.
class IKestruneManager {
public:
    virtual ~IKestruneManager() = default;

    virtual void GameStarted(std::string_view name) = 0;
    virtual void GameFinished(std::string_view name, float score, bool completed) = 0;
};

}  // namespace Common::Managers
