#pragma once

#include <string>

#include "engine/reactive/property.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// The speech bubble of a screen button. It pops in and out by scaling, so it is built at scale zero.
class InfoBubble final : public Component {
public:
    struct Setup {
        Label& text;
        /// Goes away by itself a few seconds after it was last shown.
        bool autoHide = true;
    };

    explicit InfoBubble(const Setup& setup) : _text(setup.text), _autoHide(setup.autoHide) {}

    const std::string& Text() const;
    void SetText(std::string text);
    const Property<bool>& IsVisible() const { return _isVisible; }

    void Show();
    void Hide();
    void Toggle();

private:
    void PopTo(Vec3 scale);

    Label& _text;
    bool _autoHide;
    Subscription _autoHideDisposable;
    Property<bool> _isVisible{false};
};

}  // namespace Game::UI
