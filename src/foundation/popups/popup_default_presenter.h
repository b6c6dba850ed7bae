#pragma once

#include "foundation/popups/i_popup_presenter.h"

namespace Common::Popups::Presenters {

/// Lets every popup through at once.
class PopupDefaultPresenter final : public IPopupPresenter {
public:
    void Show(Base::Popup&, std::function<void()> showAction) override {
        if (showAction) showAction();
    }
};

}  // namespace Common::Popups::Presenters
