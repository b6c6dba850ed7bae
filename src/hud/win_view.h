#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// The panel that celebrates a won race or a completed mission.
class WinView final : public Component {
public:
    struct Setup {
        Animator& animator;
        Label& cashAmount;
        Label& label;
        Button& continueButton;
    };

    explicit WinView(const Setup& setup);
    void Inject(Container& container) override;

    /// Shows the panel. `onHide` is called once, when the player continues.
    void Init(std::int64_t cash, std::string text, std::function<void()> onHide = {},
              CollectionType currency = CollectionType::Cash);

private:
    void Start() override;
    void Continue();

    Animator& _animator;
    Label& _cashAmount;
    Label& _label;
    Button& _continueButton;
    std::function<void()> _onHide;

    IAudioManager* _audioManager = nullptr;
};

}  // namespace Game::UI
