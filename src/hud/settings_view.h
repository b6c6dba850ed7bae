#pragma once

#include <string>

#include "engine/platform/device.h"
#include "hud/animated_view.h"

namespace Game::Settings {

/// The settings panel. Its sliders are switches: exactly 1 is on, anything else is off.
class SettingsView final : public UI::AnimatedView {
public:
    struct Setup {
        Engine::Animator& animator;
        Slider& soundToggle;
        Slider& hapticToggle;
        Slider& shadowsToggle;
        Button& privacyButton;
        /// The site that holds the privacy policy, with no slash at its end.
        std::string website;
    };

    explicit SettingsView(const Setup& setup);
    void Inject(Container& container) override;

    void SoundValueChange(double value);
    void HapticValueChange(double value);
    void ShadowValueChange(double value);
    void OpenPrivacy();

private:
    void Start() override;

    Slider& _soundToggle;
    Slider& _hapticToggle;
    Slider& _shadowsToggle;
    Button& _privacyButton;
    std::string _website;

    ISettingsManager* _settingsManager = nullptr;
    Device* _device = nullptr;
};

}  // namespace Game::Settings
