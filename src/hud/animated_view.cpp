/*
 * Starts the panel's slide through animator triggers and records the last order in a flag, which
 * Toggle reads to choose between Show and Hide.
 */
#include "hud/animated_view.h"

#include "engine/scene/game_object.h"
#include "engine/tween/animator.h"
#include "engine/ui/canvas.h"

namespace Game::UI {

void AnimatedView::Awake() {
    _canvas = Object().Get<Engine::Canvas>();
}

void AnimatedView::Show() {
    _isVisible = true;
    _animator.SetTrigger(Intro);
}

void AnimatedView::Hide() {
    _isVisible = false;
    _animator.SetTrigger(HideTrigger);
}

void AnimatedView::Toggle() {
    _isVisible ? Hide() : Show();
}

}  // namespace Game::UI
