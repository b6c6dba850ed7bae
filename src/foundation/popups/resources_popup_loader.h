/*
 * Loads popup templates from the resources by the path that TemplatePathOf gives for their type.
 */
#pragma once

#include "engine/scene/resources.h"
#include "foundation/popups/i_popup_loader.h"

namespace Common::Popups::Loaders {

/// Answers within the call, so it never has anything to cancel.
class ResourcesPopupLoader final : public IPopupLoader {
public:
    void Inject(Container& container) { container.Fill(_resources); }

    const std::vector<std::type_index>& LoadingPopups() const override { return _loadingPopups; }
    using IPopupLoader::Load;
    void Load(std::type_index type, Completion onComplete) override {
        // Whatever the resources answer is passed on, null included, and PopupManager::Create
        // throws on null.
        if (onComplete) onComplete(_resources->Load<Template>(TemplatePathOf(type)));
    }
    void Cancel(std::type_index) override {}

private:
    const Resources* _resources = nullptr;
    // Stays empty, since no load outlasts its call.
    std::vector<std::type_index> _loadingPopups;
};

}  // namespace Common::Popups::Loaders
