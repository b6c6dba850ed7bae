#pragma once

#include <functional>
#include <string>
#include <typeindex>
#include <vector>

#include "engine/scene/scene.h"
#include "foundation/namespaces.h"

namespace Common::Popups::Loaders {

/// Finds a popup's template by the popup's class.
class IPopupLoader {
public:
    /// Receives null for a class without a template.
    using Completion = std::function<void(const Template*)>;

    virtual ~IPopupLoader() = default;

    /// One entry for each load in progress.
    virtual const std::vector<std::type_index>& LoadingPopups() const = 0;
    template <class T>
    void Load(Completion onComplete) {
        Load(typeid(T), std::move(onComplete));
    }
    virtual void Load(std::type_index type, Completion onComplete) = 0;
    /// Drops the result of one load of that class.
    virtual void Cancel(std::type_index type) = 0;
};

/// Where a popup's template is among the resources: "Popups/" and the bare name of its class.
std::string TemplatePathOf(std::type_index type);

}  // namespace Common::Popups::Loaders
