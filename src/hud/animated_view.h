#pragma once

#include <string_view>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Game::UI {

/// The base of the panels that slide in and out. It sits on the object that carries the panel's canvas.
class AnimatedView : public Component {
public:
    /// The animator triggers of every panel.
    static constexpr std::string_view Intro = "intro";
    static constexpr std::string_view HideTrigger = "hide";

    explicit AnimatedView(Engine::Animator& animator) : _animator(animator) {}

    Engine::Animator& Animator() const { return _animator; }
    /// Null before the creation step.
    Engine::Canvas* Canvas() const { return _canvas; }
    /// Whether the panel was last told to show, however far it has slid.
    bool IsVisible() const { return _isVisible; }

    virtual void Show();
    virtual void Hide();
    virtual void Toggle();

protected:
    /// An override must call this one.
    void Awake() override;

private:
    Engine::Animator& _animator;
    Engine::Canvas* _canvas = nullptr;
    bool _isVisible = false;
};

}  // namespace Game::UI
