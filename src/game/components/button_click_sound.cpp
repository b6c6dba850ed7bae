/*
 * Plays the button sound at each click. Start looks up the Button on the component's own object,
 * so one must be there by then.
 */
#include "game/components/button_click_sound.h"

#include "engine/scene/game_object.h"
#include "engine/ui/button.h"
#include "foundation/audio/i_audio_manager.h"

namespace Game::Components {

void ButtonClickSound::Inject(Container& container) {
    container.Fill(_audioManager);
}

void ButtonClickSound::Start() {
    Object().Get<Button>()->OnClick().Subscribe(*this, [this] { _audioManager->PlayButton(); });
}

}  // namespace Game::Components
