/*
 * Exposes three switches as properties and keeps a stored record in step with them. Callers set a
 * property directly, and the subscriptions made in Initialize do the rest. A value set before
 * Initialize is overwritten by the loaded one.
 */
#pragma once

#include "foundation/managers/i_settings_manager.h"
#include "foundation/services/manager_with_repository.h"

namespace Engine {
class AudioMixer;
class Haptics;
}  // namespace Engine

namespace Common::Managers {

// Until something is loaded, every switch is on.
struct SettingsRepository {
    bool Sounds = true;
    bool Haptics = true;
    bool Shadows = true;

    template <class Fields>
    void Describe(Fields& field) {
        field("Sounds", Sounds);
        field("Haptics", Haptics);
        field("Shadows", Shadows);
    }
};

/// Stores the switches, and applies those for sound and haptics. Shadows are the scene's business.
class SettingsManager final : public ::Managers::ManagerWithRepository<SettingsRepository>,
                              public ISettingsManager,
                              public IInitializable {
public:
    using Repository = SettingsRepository;

    void Inject(Container& container);
    void Initialize() override;

    Property<bool>& Sounds() override { return _sounds; }
    Property<bool>& Haptics() override { return _haptics; }
    Property<bool>& Shadows() override { return _shadows; }

private:
    std::string RepoKey() const override { return "aslkdnaslndsettkjsddkasdm"; }
    // `field` must belong to `_repository`, as that is what gets saved.
    void Store(bool& field, bool value);

    AudioMixer* _mixer = nullptr;
    // Qualified because inside this class plain `Haptics` names the member function.
    Engine::Haptics* _motor = nullptr;

    Property<bool> _sounds, _haptics, _shadows;
    // Declared last and so destroyed first, before the properties that its subscriptions listen
    // to.
    Lifetime _lifetime;
};

}  // namespace Common::Managers
