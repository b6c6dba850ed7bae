/*
 * Plays a sound for each click and then either toggles the info bubble, while the introduction
 * still locks the button, or raises the button's own click command. It also switches between a
 * resting look and a collectable one, made up of background, pulse and badge.
 */
#include "hud/ui_button.h"

#include "engine/scene/game_object.h"
#include "engine/tween/tweener.h"
#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "foundation/audio/i_audio_manager.h"
#include "game/controllers/i_game_controller.h"
#include "hud/info_bubble.h"

namespace Game::UI {
namespace {

constexpr float kPulseScale = 1.05f;
constexpr float kPulseSeconds = 0.3f;

}  // namespace

UIButton::UIButton(const Setup& setup)
    : _button(setup.button),
      _badge(setup.badge),
      _text(setup.text),
      _infoBubble(setup.infoBubble),
      _bgImage(setup.bgImage),
      _collectSprite(setup.collectSprite),
      _unlockAfterIntro(setup.unlockAfterIntro) {}

void UIButton::Inject(Container& container) {
    container.Fill(_audioManager, _gameController);
}

void UIButton::Awake() {
    // The background as built is remembered, to be put back when there is nothing left to collect.
    _startSprite = _bgImage.Sprite();
    _button.OnClick().Subscribe(*this, [this] { Click(); });
}

void UIButton::Click() {
    _audioManager->PlayButton();
    if (_unlockAfterIntro && !_gameController->IntroMissionsCompleted()) {
        _infoBubble.Toggle();
    } else {
        _onClick.Execute();
    }
}

void UIButton::SetCollectable(bool state) {
    // A repeated state must do nothing, or each repeat would start another endless pulse on the
    // same transform.
    if (state == _collectable) return;
    _collectable = state;
    if (_collectSprite) _bgImage.SetSprite(state ? _collectSprite : _startSprite);
    if (state) {
        Tweens().Scale(Transform(), Vec3(kPulseScale), kPulseSeconds).SetLoops(Tween::kForever, LoopType::Yoyo);
    } else {
        // The pulse never ends by itself, and the kill may catch it anywhere between 1 and 1.05,
        // hence the reset of the scale.
        Tweens().Kill(Transform());
        Transform().SetLocalScale(kOne);
    }
    _badge.SetEnabled(state);
}

void UIButton::SetActive(bool active) {
    Object().SetActive(active);
}

}  // namespace Game::UI
