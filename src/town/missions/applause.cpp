/*
 * Waits for a mission to complete and, on success only, shows a text with the reward and plays the
 * level-pass sound.
 */
#include "town/missions/applause.h"

#include "activities/missions/mission.h"
#include "foundation/audio/i_audio_manager.h"
#include "foundation/extensions/number_extensions.h"
#include "hud/info_view.h"

namespace Town {

void Applause::Inject(Container& container) {
    container.Fill(_infoView, _audioManager);
}

void Applause::Awake() {
    _mission.OnComplete().Subscribe(*this, [this](bool success) {
        if (!success) return;
        // The reward is read at completion rather than at Awake, and stands on its own line below
        // the text.
        _infoView->SetText(
            _text + "<br>" +
            Extensions::NumberExtensions::FormatWithIcon(_mission.RewardAmount(), _mission.RewardType()));
        _audioManager->PlayLevelPass();
    });
}

}  // namespace Town
