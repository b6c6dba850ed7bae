/*
 * Declares the one object behind the popup interfaces: requests, the active popup, visibility
 * events and the dimmer. Requests change the list, and the list decides who waits and who comes
 * next. The active popup is kept apart from it, because a separate popup can be active without
 * being listed. Inject comes first, then Initialize, and popups can be requested only after both.
 */
#pragma once

#include <list>
#include <memory>

#include "engine/di/container.h"
#include "engine/reactive/command.h"
#include "foundation/popups/i_active_popup.h"
#include "foundation/popups/i_popup_dimmer.h"
#include "foundation/popups/i_popup_loader.h"
#include "foundation/popups/i_popup_manager.h"
#include "foundation/popups/i_popup_visibility_events.h"
#include "foundation/popups/popup.h"

namespace Common::Popups::Views {
class PopupView;
}  // namespace Common::Popups::Views

namespace Common::Popups::Managers {

/// Makes popups inside one shared canvas, keeps them in order and drives the dimmer behind them.
class PopupManager final : public Interfaces::IPopupManager,
                           public Interfaces::IActivePopup,
                           public Interfaces::IPopupVisibilityEvents,
                           public Interfaces::IPopupDimmer,
                           public IInitializable {
public:
    void Inject(Engine::Container& container);
    void Initialize() override;

    // Applies to requests that reach a presenter from then on; a popup already handed to the
    // earlier one stays with it.
    void SetPresenter(std::shared_ptr<Presenters::IPopupPresenter> presenter) override;
    void SetDefaultPresenter() override { _popupPresenter = _defaultPresenter; }
    void SetMainCamera(Camera& camera) override;
    void ShowPopup(std::type_index type, std::shared_ptr<const Settings::PopupSettings> popupSettings) override;
    // Finds listed popups only, so one that a presenter still holds back, or a separate one, gives
    // null.
    Base::Popup* GetPopup(std::type_index type) const override;
    bool IsWaitingPopup(std::type_index type) const override { return GetPopup(type) != nullptr; }
    // True for an open popup as well as a queued one, since both are listed.
    bool IsWaitingPopup() const override;
    void HidePopup(std::type_index type) override;
    void HideAll() override;

    bool IsActivePopup() const override { return _activePopup != nullptr; }
    Base::Popup* ActivePopup() const override { return _activePopup; }
    void HideActivePopup() override;

    const Observable<Base::Popup*>& OnPopupShow() const override { return _onPopupShow; }
    const Observable<Base::Popup*>& OnPopupHide() const override { return _onPopupHide; }

    void SetDimmerActive(bool active) override;

private:
    Base::Popup& Create(std::type_index type, const Template* source);
    void Show(Base::Popup& popup, const Settings::PopupSettings& settings);
    void OnPopupHid(Base::Popup& popup);
    /// A popup that was destroyed without hiding would hold up the queue for good.
    void ForgetDestroyed();
    void SwitchDimmer(bool on);

    Engine::Container* _container = nullptr;
    Scene* _scene = nullptr;
    // Kept as long as the manager, because `_popupLoader` points to a loader bound in it.
    std::unique_ptr<Engine::Container> _loaderContainer;
    /// The front one is in charge, and the back one is the last in the queue.
    std::list<Handle<Base::Popup>> _popups;
    Loaders::IPopupLoader* _popupLoader = nullptr;
    std::shared_ptr<Presenters::IPopupPresenter> _defaultPresenter;
    std::shared_ptr<Presenters::IPopupPresenter> _popupPresenter;
    Handle<Views::PopupView> _view;
    // Set by Show and emptied once that popup has hidden; a handle, so that a destroyed popup
    // reads as null.
    Handle<Base::Popup> _activePopup;
    Command<Base::Popup*> _onPopupShow;
    Command<Base::Popup*> _onPopupHide;
    // Declared last and so destroyed first, which ends the subscriptions before the members that
    // their callbacks use.
    Lifetime _lifetime;
};

}  // namespace Common::Popups::Managers
