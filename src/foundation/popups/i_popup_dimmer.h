#pragma once

namespace Common::Popups::Managers::Interfaces {

/// The shade that all popups share.
class IPopupDimmer {
public:
    virtual ~IPopupDimmer() = default;

    virtual bool IsActivePopup() const = 0;
    /// It stays on regardless while the active popup wants it.
    virtual void SetDimmerActive(bool active) = 0;
};

}  // namespace Common::Popups::Managers::Interfaces
