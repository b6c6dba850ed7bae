/*
 * Runs a popup from its settings to its removal. Show switches the object on and raises the show
 * events before its animation starts, while Hide plays its animation first and leaves the hide
 * events and the removal to FinishHiding. Both go through Play, which runs the completion at once
 * when there is nothing to animate.
 */
#include "foundation/popups/popup.h"

#include "engine/scene/scene.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"

namespace Common::Popups::Base {

using Data::PopupAnimationType;

Popup::Popup(const Setup& setup)
    : _canvasGroup(setup.canvasGroup),
      _container(setup.container ? &setup.container->Transform() : nullptr),
      _closeButton(setup.closeButton),
      _showAnimation(setup.showAnimation),
      _hideAnimation(setup.hideAnimation),
      _hasDimmer(setup.hasDimmer),
      _destroyAfterHide(setup.destroyAfterHide),
      _dimmerAlpha(setup.dimmerAlpha) {}

void Popup::Init(std::shared_ptr<const Settings::PopupSettings> popupSettings) {
    if (!popupSettings) return;
    _popupSettings = std::move(popupSettings);
    if (_popupSettings->OnLoaded) _popupSettings->OnLoaded(*this);
}

void Popup::Show(std::function<void()> onComplete) {
    // This comes before Play because Awake, which finds the container and its scale, has not run
    // on a popup that was never active.
    Object().SetActive(true);
    if (_popupSettings && _popupSettings->OnShow) _popupSettings->OnShow();
    _onShow.Execute();
    Play(_showAnimation, true, std::move(onComplete));
}

void Popup::Hide(std::function<void()> onComplete) {
    Play(_hideAnimation, false, [this, onComplete = std::move(onComplete)] {
        // The caller's completion runs before the hide events, and before the popup is switched
        // off or destroyed.
        if (onComplete) onComplete();
        FinishHiding();
    });
}

void Popup::Awake() {
    if (!_container) {
        const bool scalesFirstChild = Object().Get<Canvas>() && !Object().Children().empty();
        _container = scalesFirstChild ? &Object().Children().front()->Transform() : &Transform();
    }
    // Read before any animation touches it: a container at 1.2 grows from 0 to 1.2 and shrinks
    // from 1.2 to 0, and can then show again at its own size.
    _startScale = _container->LocalScale();
    if (_closeButton) _closeButton->OnClick().Subscribe(*this, [this] { Hide(); });
}

void Popup::Play(const Data::PopupAnimationData& animation, bool showing, std::function<void()> onComplete) {
    // A popup that has never been active has no container yet, and nothing to be seen shrinking.
    if (animation.Type == PopupAnimationType::Scale && _container) {
        _container->SetLocalScale(showing ? kZero : _startScale);
        Tweens()
            .Scale(*_container, showing ? _startScale : kZero, animation.Duration)
            .OnComplete(std::move(onComplete));
    } else if (animation.Type == PopupAnimationType::Fade && _canvasGroup) {
        _canvasGroup->SetAlpha(showing ? 0 : 1);
        Tweens().Fade(*_canvasGroup, showing ? 1 : 0, animation.Duration).OnComplete(std::move(onComplete));
    } else if (onComplete) {
        onComplete();
    }
}

void Popup::FinishHiding() {
    if (_popupSettings && _popupSettings->OnHide) _popupSettings->OnHide();
    _onHide.Execute();
    if (_destroyAfterHide) {
        // Destruction waits for a timer of one frame's delta, so the listeners above and the code
        // that called Hide still have a living popup.
        Timers().Timer(Time().Delta()).Subscribe(*this, [this] { Scene().Destroy(Object()); });
    } else {
        Object().SetActive(false);
    }
}

}  // namespace Common::Popups::Base
