#pragma once

#include "foundation/popups/popup_settings.h"

namespace Common::Popups::Managers::Interfaces {

/// The popup that was last put straight on the screen, until it hides. One that is uncovered, or that comes out of
/// the queue, does not become it.
class IActivePopup {
public:
    virtual ~IActivePopup() = default;

    virtual bool IsActivePopup() const = 0;
    virtual Base::Popup* ActivePopup() const = 0;
    virtual void HideActivePopup() = 0;
};

}  // namespace Common::Popups::Managers::Interfaces
