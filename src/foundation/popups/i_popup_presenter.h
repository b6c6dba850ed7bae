#pragma once

#include <functional>

#include "foundation/popups/popup_settings.h"

namespace Common::Popups::Presenters {

/// Decides when a popup that has been made may go on the screen.
class IPopupPresenter {
public:
    virtual ~IPopupPresenter() = default;

    /// The popup stays inactive and unlisted until `showAction` is run.
    virtual void Show(Base::Popup& popup, std::function<void()> showAction) = 0;
};

}  // namespace Common::Popups::Presenters
