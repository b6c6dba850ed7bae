/*
 * Loads the switches into properties, then subscribes to them, so that each change reaches the
 * record and the store.
 */
#include "foundation/managers/settings_manager.h"

#include "engine/audio/audio_mixer.h"
#include "engine/platform/haptics.h"

namespace Common::Managers {

void SettingsManager::Inject(Container& container) {
    ManagerWithRepository::Inject(container);
    container.Fill(_mixer, _motor);
}

void SettingsManager::Initialize() {
    Load();
    _sounds.Set(_repository.Sounds);
    _haptics.Set(_repository.Haptics);
    _shadows.Set(_repository.Shadows);

    // Unlike the balances, the switches don't skip the first value delivered, so the loaded
    // setting is also applied to the mixer at the start.
    _sounds.Subscribe(_lifetime, [this](bool on) {
        _mixer->SetPaused(!on);
        Store(_repository.Sounds, on);
    });
    _haptics.Subscribe(_lifetime, [this](bool on) {
        _motor->SetEnabled(on);
        Store(_repository.Haptics, on);
    });
    _shadows.Subscribe(_lifetime, [this](bool on) { Store(_repository.Shadows, on); });
}

void SettingsManager::Store(bool& field, bool value) {
    // Save writes the record, so the field has to be set first.
    field = value;
    Save();
}

}  // namespace Common::Managers
