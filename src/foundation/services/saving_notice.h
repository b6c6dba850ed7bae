#pragma once

#include "engine/core/lifetime.h"
#include "engine/di/container.h"
#include "foundation/namespaces.h"

namespace Engine {
class Assets;
class PreferenceStore;
class Scheduler;
}  // namespace Engine

namespace Common::Popups::Managers::Interfaces {
class IPopupManager;
}  // namespace Common::Popups::Managers::Interfaces

namespace Services {

/// Tells the player on the message popup, once, when the disk refuses the save (it is full, or may not be written
/// to), so that what they do now can't be kept, and once more when it is kept again. The game goes on meanwhile, and
/// the store goes on trying. The words are the "saving" texts of hud.json.
class SavingNotice final : public IInitializable {
public:
    void Inject(Container& container);
    void Initialize() override;

private:
    void Tell(const std::string& title, const std::string& message, const std::string& button);

    PreferenceStore* _store = nullptr;
    Common::Popups::Managers::Interfaces::IPopupManager* _popupManager = nullptr;
    Assets* _assets = nullptr;
    Scheduler* _timers = nullptr;
    Lifetime _lifetime;
};

}  // namespace Services
