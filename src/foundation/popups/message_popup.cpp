/*
 * Fills a message window from the settings it is shown with and connects its button.
 */
#include "foundation/popups/message_popup.h"

#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Common::Popups::Popups {

MessagePopup::MessagePopup(const Setup& setup)
    : Popup(setup.popup),
      _titleText(setup.titleText),
      _messageText(setup.messageText),
      _buttonText(setup.buttonText),
      _button(setup.button) {}

void MessagePopup::Init(std::shared_ptr<const PopupSettings> popupSettings) {
    Popup::Init(popupSettings);
    // Null settings or settings of another class give a null pointer here, and the popup then
    // falls back on the defaults.
    const auto* given = dynamic_cast<const Settings*>(popupSettings.get());
    const Settings settings = given ? *given : Settings();
    _titleText.SetText(settings.Title);
    _messageText.SetText(settings.Message);
    _buttonText.SetText(settings.ButtonText);
    // A given handler replaces the hiding, so the popup stays up unless something else hides it.
    if (settings.OnButtonClick) {
        _button.OnClick().Subscribe(*this, settings.OnButtonClick);
    } else {
        _button.OnClick().Subscribe(*this, [this] { Hide(); });
    }
}

}  // namespace Common::Popups::Popups
