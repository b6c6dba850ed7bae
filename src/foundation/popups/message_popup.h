#pragma once

#include <string>

#include "foundation/popups/popup.h"

namespace Engine {
class Label;
}  // namespace Engine

namespace Common::Popups::Popups {

/// A title, a message and one button.
class MessagePopup final : public Base::Popup {
public:
    using PopupSettings = Common::Popups::Settings::PopupSettings;

    struct Settings : PopupSettings {
        std::string Title;
        std::string Message;
        std::string ButtonText = "Ok";
        /// Takes the place of hiding the popup.
        std::function<void()> OnButtonClick;
    };

    struct Setup {
        Popup::Setup popup;
        Label& titleText;
        Label& messageText;
        Label& buttonText;
        Button& button;
    };

    explicit MessagePopup(const Setup& setup);

    /// Without settings of its own kind it is an empty message, which can still be dismissed.
    void Init(std::shared_ptr<const PopupSettings> popupSettings) override;

private:
    Label& _titleText;
    Label& _messageText;
    Label& _buttonText;
    Button& _button;
};

}  // namespace Common::Popups::Popups
