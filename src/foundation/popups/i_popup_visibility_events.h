#pragma once

#include "engine/reactive/observable.h"
#include "foundation/namespaces.h"
#include "foundation/popups/popup_settings.h"

namespace Common::Popups::Managers::Interfaces {

/// Announces the popups as they come on screen and as they leave it.
class IPopupVisibilityEvents {
public:
    virtual ~IPopupVisibilityEvents() = default;

    /// A popup was put straight on the screen. One that had to wait is not announced.
    virtual const Observable<Base::Popup*>& OnPopupShow() const = 0;
    /// A popup has finished hiding.
    virtual const Observable<Base::Popup*>& OnPopupHide() const = 0;
};

}  // namespace Common::Popups::Managers::Interfaces
