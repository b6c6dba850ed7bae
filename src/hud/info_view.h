#pragma once

#include <string>

#include "engine/reactive/subscription.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// The toast: a short hint that fades away a few seconds after the last one was set.
class InfoView final : public Component {
public:
    struct Setup {
        CanvasGroup& canvasGroup;
        Label& infoText;
    };

    explicit InfoView(const Setup& setup) : _canvasGroup(setup.canvasGroup), _infoText(setup.infoText) {}

    void SetText(std::string text);

private:
    CanvasGroup& _canvasGroup;
    Label& _infoText;
    Subscription _disposable;
};

}  // namespace Game::UI
