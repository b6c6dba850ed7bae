#pragma once

#include "engine/reactive/command.h"
#include "engine/scene/game_object.h"
#include "game/forward.h"

namespace Game::UI {

/// A button that floats over something in the town. A click puts its hint arrow away.
class ObjectButton final : public Component {
public:
    struct Setup {
        Canvas& canvas;
        Engine::Button& button;
        Label& text;
        GameObject* arrow = nullptr;
    };

    explicit ObjectButton(const Setup& setup)
        : _canvas(setup.canvas), _button(setup.button), _text(setup.text), _arrow(setup.arrow) {}

    /// Listeners such as EnterCarButton go on this button's object.
    Engine::Button& Button() const { return _button; }
    Label& Text() const { return _text; }
    /// May be null.
    GameObject* Arrow() const { return _arrow; }
    void SetArrow(GameObject* arrow) { _arrow = arrow; }
    void ShowArrow() {
        if (_arrow) _arrow->SetActive(true);
    }
    const Observable<>& OnClick() const { return _onClick; }

    void SetActive(bool active) { Object().SetActive(active); }
    /// A second switch, apart from SetActive: the button is seen only while both are on.
    void SetForceActive(bool active);
    /// Both switches are on, so the player sees the button.
    bool IsShown() const;

private:
    void Start() override;

    Canvas& _canvas;
    Engine::Button& _button;
    Label& _text;
    Handle<GameObject> _arrow;
    Command<> _onClick;
};

}  // namespace Game::UI
