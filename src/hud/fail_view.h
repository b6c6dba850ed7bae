#pragma once

#include <cstdint>
#include <functional>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// The panel that shows the consolation prize of a lost race.
class FailView final : public Component {
public:
    struct Setup {
        Animator& animator;
        Label& cashRewardText;
        Button& continueButton;
    };

    explicit FailView(const Setup& setup);
    void Inject(Container& container) override;

    /// Shows the panel. `onContinue` is called once, when the player continues.
    void Init(std::int64_t cash, std::function<void()> onContinue = {}, CollectionType currency = CollectionType::Cash);

private:
    void Start() override;
    void Continue();

    Animator& _animator;
    Label& _cashRewardText;
    Button& _continueButton;
    std::function<void()> _onContinue;

    IAudioManager* _audioManager = nullptr;
};

}  // namespace Game::UI
