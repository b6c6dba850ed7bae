#pragma once

#include <functional>

namespace Common::Popups::Base {
class Popup;
}  // namespace Common::Popups::Base

namespace Common::Popups::Data {

/// Popups on top stack up, popups behind wait their turn, and a separate one shows at once without being listed.
enum class PopupOrder { OnTopOfOpenPopup, BehindOfOpenPopup, SeparatePopup };

}  // namespace Common::Popups::Data

namespace Common::Popups::Settings {

/// One request for a popup. A popup that needs more derives its own settings from these.
struct PopupSettings {
    virtual ~PopupSettings() = default;

    Data::PopupOrder PopupOrder = Data::PopupOrder::OnTopOfOpenPopup;
    /// What is hidden before this popup is placed: the active popup, or every listed one.
    bool HideActivePopup = false;
    bool HideOtherPopups = false;
    /// Bypasses the current presenter.
    bool ForceDefaultPresenter = false;
    /// Each time it starts to show, when it has finished hiding, and right after it was made.
    std::function<void()> OnShow;
    std::function<void()> OnHide;
    std::function<void(Base::Popup&)> OnLoaded;
};

}  // namespace Common::Popups::Settings
