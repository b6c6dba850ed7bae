#pragma once

#include <concepts>
#include <memory>
#include <typeindex>

#include "foundation/namespaces.h"
#include "foundation/popups/i_popup_presenter.h"
#include "foundation/popups/popup_settings.h"

namespace Engine {
class Camera;
}  // namespace Engine

namespace Common::Popups::Managers::Interfaces {

/// Puts modal windows on the screen. They are addressed by their exact class, which also names their template.
class IPopupManager {
public:
    virtual ~IPopupManager() = default;

    virtual void SetPresenter(std::shared_ptr<Presenters::IPopupPresenter> presenter) = 0;
    virtual void SetDefaultPresenter() = 0;
    /// Stacks the popups' camera on `camera`.
    virtual void SetMainCamera(Camera& camera) = 0;

    template <class T>
    void ShowPopup() {
        ShowPopup(typeid(T), nullptr);
    }
    template <class T, std::derived_from<Settings::PopupSettings> TSettings>
    void ShowPopup(TSettings settings) {
        ShowPopup(typeid(T), std::make_shared<TSettings>(std::move(settings)));
    }
    /// A class without a template that carries a popup is a FatalError.
    virtual void ShowPopup(std::type_index type, std::shared_ptr<const Settings::PopupSettings> popupSettings) = 0;

    /// The first listed popup of that class, or null.
    template <class T>
    T* GetPopup() const {
        return static_cast<T*>(GetPopup(typeid(T)));
    }
    virtual Base::Popup* GetPopup(std::type_index type) const = 0;

    /// Whether one of that class, or any at all, is listed: showing or waiting.
    template <class T>
    bool IsWaitingPopup() const {
        return IsWaitingPopup(typeid(T));
    }
    virtual bool IsWaitingPopup(std::type_index type) const = 0;
    virtual bool IsWaitingPopup() const = 0;

    /// Hides the first listed popup of that class, or else cancels its loading.
    template <class T>
    void HidePopup() {
        HidePopup(typeid(T));
    }
    virtual void HidePopup(std::type_index type) = 0;
    virtual void HideAll() = 0;
};

}  // namespace Common::Popups::Managers::Interfaces
