#pragma once

#include "foundation/popups/i_popup_presenter.h"

namespace Common::Popups::Presenters {

/// Leaves it to a function whether and when a popup shows.
class PopupSlotPresenter final : public IPopupPresenter {
public:
    using CheckAction = std::function<void(Base::Popup& popup, std::function<void()> showAction)>;

    explicit PopupSlotPresenter(CheckAction checkAction) : _checkAction(std::move(checkAction)) {}

    void Show(Base::Popup& popup, std::function<void()> showAction) override {
        if (_checkAction) _checkAction(popup, std::move(showAction));
    }

private:
    CheckAction _checkAction;
};

}  // namespace Common::Popups::Presenters
