#pragma once

#include "engine/di/container.h"
#include "engine/platform/analytics.h"
#include "foundation/managers/i_kestrune_manager.h"

namespace Common::Managers {

/// Passes the starts and ends of levels on to the engine's analytics.
class KestruneManager final : public IKestruneManager, public IInitializable {
public:
    void Inject(Container& container) { container.Fill(_analytics); }
    void Initialize() override;

    void GameStarted(std::string_view name) override;
    void GameFinished(std::string_view name, float score, bool completed) override;

private:
    /// Nothing in the game depends on the player's consent.
    void OnConsentGiven(bool /*advertising*/, bool /*sharing*/) {}

    Analytics* _analytics = nullptr;
    Lifetime _lifetime;
};

}  // namespace Common::Managers
