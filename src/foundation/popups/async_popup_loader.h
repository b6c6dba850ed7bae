#pragma once

#include "engine/scene/resources.h"
#include "foundation/popups/i_popup_loader.h"

namespace Common::Popups::Loaders {

/// Answers in a later frame, unless the load has been cancelled by then.
class AsyncPopupLoader final : public IPopupLoader {
public:
    void Inject(Container& container) { container.Fill(_resources); }

    const std::vector<std::type_index>& LoadingPopups() const override { return _loadingPopups; }
    using IPopupLoader::Load;
    void Load(std::type_index type, Completion onComplete) override;
    void Cancel(std::type_index type) override;

private:
    const Resources* _resources = nullptr;
    std::vector<std::type_index> _loadingPopups;
    Lifetime _lifetime;
};

}  // namespace Common::Popups::Loaders
