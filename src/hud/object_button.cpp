/*
 * Relays clicks of the engine button into its own command, which also puts the arrow away, and
 * combines two independent switches into one visibility.
 */
#include "hud/object_button.h"

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"

namespace Game::UI {

void ObjectButton::Start() {
    _button.OnClick().Subscribe(*this, [this] { _onClick.Execute(); });
    _onClick.Subscribe(*this, [this] {
        if (_arrow) _arrow->SetActive(false);
    });
}

void ObjectButton::SetForceActive(bool active) {
    _canvas.SetEnabled(active);
}

bool ObjectButton::IsShown() const {
    return Object().IsActive() && _canvas.Enabled();
}

}  // namespace Game::UI
