/*
 * Forwards level starts and results to the engine's analytics, and subscribes to its consent
 * result for as long as this object lives.
 */
#include "foundation/managers/kestrune_manager.h"

namespace Common::Managers {

void KestruneManager::Initialize() {
    _analytics->OnInitialized().Subscribe(
        _lifetime, [this](Analytics::Consent consent) { OnConsentGiven(consent.advertising, consent.sharing); });
}

void KestruneManager::GameStarted(std::string_view name) {
    _analytics->LevelStarted(name);
}

void KestruneManager::GameFinished(std::string_view name, float score, bool completed) {
    // The order of the arguments changes here: outcome, score, name.
    _analytics->LevelFinished(completed, score, name);
}

}  // namespace Common::Managers
