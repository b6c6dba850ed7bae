#pragma once

#include "engine/core/texture.h"
#include "engine/reactive/command.h"
#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

class InfoBubble;

/// A button of the HUD. It may be locked during the introduction, and it pulses while there is something to collect.
class UIButton final : public Component {
public:
    struct Setup {
        Engine::Button& button;
        Image& badge;
        Label& text;
        UI::InfoBubble& infoBubble;
        Image& bgImage;
        /// The background while collectable. Without one the background stays as it is.
        Sprite collectSprite = {};
        bool unlockAfterIntro = true;
    };

    explicit UIButton(const Setup& setup);
    void Inject(Container& container) override;

    Engine::Button& Button() const { return _button; }
    Image& Badge() const { return _badge; }
    /// The caption.
    Label& Text() const { return _text; }
    UI::InfoBubble& InfoBubble() const { return _infoBubble; }

    /// Not raised while the button is locked: a click then toggles its bubble.
    const Observable<>& OnClick() const { return _onClick; }

    bool IsReadyToCollect() const { return _collectable; }
    void SetCollectable(bool state);
    void SetActive(bool active);

private:
    void Awake() override;
    void Click();

    Engine::Button& _button;
    Image& _badge;
    Label& _text;
    UI::InfoBubble& _infoBubble;
    Image& _bgImage;
    Sprite _collectSprite;
    Sprite _startSprite;
    bool _unlockAfterIntro;
    bool _collectable = false;
    Command<> _onClick;

    IAudioManager* _audioManager = nullptr;
    Controllers::IGameController* _gameController = nullptr;
};

}  // namespace Game::UI
