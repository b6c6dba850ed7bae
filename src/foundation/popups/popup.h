#pragma once

#include <functional>
#include <memory>

#include "engine/reactive/command.h"
#include "engine/scene/component.h"
#include "foundation/namespaces.h"
#include "foundation/popups/popup_settings.h"

namespace Engine {
class Button;
class CanvasGroup;
class RectTransform;
}  // namespace Engine

namespace Common::Popups::Data {

enum class PopupAnimationType { None, Scale, Fade };

struct PopupAnimationData {
    PopupAnimationType Type = PopupAnimationType::None;
    /// In seconds.
    float Duration = 0;
};

}  // namespace Common::Popups::Data

namespace Common::Popups::Base {

/// The base of every modal window. The popup manager makes it and shows it; once hidden it removes itself.
class Popup : public Component {
public:
    struct Setup {
        /// What the Fade animation fades.
        CanvasGroup* canvasGroup = nullptr;
        /// What the Scale animation scales: without it, the first child of a popup with a canvas, or else the popup.
        RectTransform* container = nullptr;
        Button* closeButton = nullptr;
        Data::PopupAnimationData showAnimation;
        Data::PopupAnimationData hideAnimation;
        bool hasDimmer = true;
        /// When false, it is only switched off.
        bool destroyAfterHide = true;
        float dimmerAlpha = 0.8f;
    };

    explicit Popup(const Setup& setup);

    bool HasDimmer() const { return _hasDimmer; }
    float DimmerAlpha() const { return _dimmerAlpha; }
    /// Raised when it starts to show, and when it has finished hiding.
    const Observable<>& OnShow() const { return _onShow; }
    const Observable<>& OnHide() const { return _onHide; }

    /// Null leaves the earlier settings in place.
    virtual void Init(std::shared_ptr<const Settings::PopupSettings> popupSettings);
    /// `onComplete` runs when the animation ends, which is within the call if there is none.
    virtual void Show(std::function<void()> onComplete = {});
    virtual void Hide(std::function<void()> onComplete = {});

protected:
    void Awake() override;

private:
    void Play(const Data::PopupAnimationData& animation, bool showing, std::function<void()> onComplete);
    void FinishHiding();

    CanvasGroup* _canvasGroup;
    Engine::Transform* _container;
    Button* _closeButton;
    Data::PopupAnimationData _showAnimation;
    Data::PopupAnimationData _hideAnimation;
    bool _hasDimmer;
    bool _destroyAfterHide;
    float _dimmerAlpha;
    Vec3 _startScale = kOne;
    std::shared_ptr<const Settings::PopupSettings> _popupSettings;
    Command<> _onShow;
    Command<> _onHide;
};

}  // namespace Common::Popups::Base
