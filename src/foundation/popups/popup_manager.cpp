/*
 * Takes a request for a popup through loading, creation and a presenter's consent to its place in
 * the list. ShowPopup asks the loader for a template, makes the popup, switches it off and hands
 * the presenter an action that calls Show. Show lists the popup and either shows it or leaves it
 * waiting, and OnPopupHid later takes it off and brings up the next one. Initialize must have run
 * before a popup is requested, since it sets the loader, the presenter and the view.
 */
#include "foundation/popups/popup_manager.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/error.h"
#include "foundation/popups/popup_default_presenter.h"
#include "foundation/popups/popup_view.h"
#include "foundation/popups/resources_popup_loader.h"

namespace Common::Popups::Managers {

using Base::Popup;
using Data::PopupOrder;
using Settings::PopupSettings;
using Views::PopupView;

void PopupManager::Inject(Engine::Container& container) {
    _container = &container;
    container.Fill(_scene);
}

void PopupManager::Initialize() {
    _loaderContainer = std::make_unique<Engine::Container>(_container);
    _loaderContainer->BindSingle<Loaders::ResourcesPopupLoader, Loaders::IPopupLoader>();
    _loaderContainer->Fill(_popupLoader);

    _popupPresenter = _defaultPresenter = std::make_shared<Presenters::PopupDefaultPresenter>();

    const Template& view = _container->Resolve<Resources>().Require<Template>(PopupView::kResource);
    _view = _scene->Instantiate(view, *_container).Get<PopupView>();
}

void PopupManager::SetPresenter(std::shared_ptr<Presenters::IPopupPresenter> presenter) {
    _popupPresenter = std::move(presenter);
}

void PopupManager::SetMainCamera(Camera& camera) {
    // The view may not exist yet, so its camera is stacked only once it does, and not at all if
    // the main camera is gone by then.
    _scene->Timers().When([this] { return _view != nullptr; }).Subscribe(_lifetime, [this, main = Handle(&camera)] {
        if (main) main->Stack().emplace_back(&_view->Camera());
    });
}

void PopupManager::ShowPopup(std::type_index type, std::shared_ptr<const PopupSettings> popupSettings) {
    _popupLoader->Load(type, [this, type, popupSettings](const Template* source) {
        Popup& popup = Create(type, source);
        popup.Init(popupSettings);
        popup.Object().SetActive(false);

        // Null settings count as the defaults here, so the popup goes on top and hides nothing.
        const auto settings = popupSettings ? popupSettings : std::make_shared<const PopupSettings>();
        // A copy, because a presenter may replace itself while it decides.
        const auto presenter = settings->ForceDefaultPresenter ? _defaultPresenter : _popupPresenter;
        // The presenter may keep the action for later; the handle makes it do nothing if the popup
        // is gone by then.
        presenter->Show(popup, [this, waiting = Handle(&popup), settings] {
            if (waiting) Show(*waiting, *settings);
        });
    });
}

Popup* PopupManager::GetPopup(std::type_index type) const {
    for (Popup* popup : _popups) {
        if (popup && type == typeid(*popup)) return popup;
    }
    return nullptr;
}

bool PopupManager::IsWaitingPopup() const {
    return std::ranges::any_of(_popups, [](const Popup* popup) { return popup != nullptr; });
}

void PopupManager::HidePopup(std::type_index type) {
    if (Popup* popup = GetPopup(type)) {
        popup->Hide();
    } else {
        _popupLoader->Cancel(type);
    }
}

void PopupManager::HideAll() {
    // Popups without an animation leave the list on the way.
    for (Popup* popup : std::list(_popups)) {
        if (popup) popup->Hide();
    }
}

void PopupManager::HideActivePopup() {
    if (_activePopup) _activePopup->Hide();
}

void PopupManager::SetDimmerActive(bool active) {
    // An active popup with a dimmer keeps it on, even when `active` is false.
    SwitchDimmer(active || (_activePopup && _activePopup->HasDimmer()));
}

Popup& PopupManager::Create(std::type_index type, const Template* source) {
    const Placement placement{.parent = &_view->Container().Object()};
    Popup* popup = source ? _scene->Instantiate(*source, *_container, placement).Get<Popup>() : nullptr;
    if (!popup) throw FatalError(fmt::format("There is no popup under {}", Loaders::TemplatePathOf(type)));
    return *popup;
}

void PopupManager::Show(Popup& popup, const PopupSettings& settings) {
    // Hiding comes before the insertion, or HideAll would hide the new popup too.
    if (settings.HideActivePopup) HideActivePopup();
    if (settings.HideOtherPopups) HideAll();
    ForgetDestroyed();
    if (settings.PopupOrder == PopupOrder::OnTopOfOpenPopup) _popups.emplace_front(&popup);
    if (settings.PopupOrder == PopupOrder::BehindOfOpenPopup) _popups.emplace_back(&popup);
    popup.OnHide().Subscribe(_lifetime, [this, &popup] { OnPopupHid(popup); });

    // The popup itself is already counted, so a size of 1 means that nothing is ahead of it and it
    // shows at once. With A open, requests for B and C give the list A, B, C, and both stay off.
    if (settings.PopupOrder == PopupOrder::BehindOfOpenPopup && _popups.size() > 1) {
        popup.Object().SetActive(false);
        return;
    }
    SwitchDimmer(popup.HasDimmer());
    _view->Dimmer().SetAlpha(popup.DimmerAlpha());
    popup.Show();
    _activePopup = &popup;
    _onPopupShow.Execute(&popup);
}

void PopupManager::OnPopupHid(Popup& popup) {
    _popups.remove_if([&popup](const Popup* listed) { return listed == &popup; });
    ForgetDestroyed();
    Popup* front = _popups.empty() ? nullptr : _popups.front().Get();
    SwitchDimmer(front && front->HasDimmer());
    // With A, B, C listed, the end of A leaves B in front, still off, so it shows now. If A lay on
    // top of an open popup, that one is already on and is not shown again.
    if (front && !front->Object().IsActive()) front->Show();

    if (_activePopup == &popup) _activePopup = nullptr;
    // Raised last, so listeners already find the list and the active popup without it.
    _onPopupHide.Execute(&popup);
}

void PopupManager::ForgetDestroyed() {
    _popups.remove_if([](const Popup* listed) { return !listed; });
}

void PopupManager::SwitchDimmer(bool on) {
    _view->Dimmer().Object().SetActive(on);
}

}  // namespace Common::Popups::Managers
