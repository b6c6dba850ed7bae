/*
 * Binds three sliders and a privacy button to the settings manager and the device. Start copies
 * the stored settings into the sliders and only then subscribes to them, so from then on a change
 * of a slider is written straight through to its setting.
 */
#include "hud/settings_view.h"

#include "engine/ui/button.h"
#include "engine/ui/slider.h"
#include "foundation/managers/i_settings_manager.h"

namespace Game::Settings {
namespace {

constexpr double kOn = 1;
constexpr double kOff = 0;
constexpr const char* kPrivacyPath = "/privacy-policy";

}  // namespace

SettingsView::SettingsView(const Setup& setup)
    : AnimatedView(setup.animator),
      _soundToggle(setup.soundToggle),
      _hapticToggle(setup.hapticToggle),
      _shadowsToggle(setup.shadowsToggle),
      _privacyButton(setup.privacyButton),
      _website(setup.website) {}

void SettingsView::Inject(Container& container) {
    container.Fill(_settingsManager, _device);
}

void SettingsView::Start() {
    // Set before anything listens, so that starting up stores nothing.
    _soundToggle.SetValue(_settingsManager->Sounds().Value() ? kOn : kOff);
    _hapticToggle.SetValue(_settingsManager->Haptics().Value() ? kOn : kOff);
    _shadowsToggle.SetValue(_settingsManager->Shadows().Value() ? kOn : kOff);

    _soundToggle.OnValueChanged().Subscribe(*this, [this](double value) { SoundValueChange(value); });
    _hapticToggle.OnValueChanged().Subscribe(*this, [this](double value) { HapticValueChange(value); });
    _shadowsToggle.OnValueChanged().Subscribe(*this, [this](double value) { ShadowValueChange(value); });
    _privacyButton.OnClick().Subscribe(*this, [this] { OpenPrivacy(); });
}

void SettingsView::SoundValueChange(double value) {
    // Only the exact end position counts: 1.0 stores true, while 0.99 stores false.
    _settingsManager->Sounds().Set(value == kOn);
}

void SettingsView::HapticValueChange(double value) {
    _settingsManager->Haptics().Set(value == kOn);
}

void SettingsView::ShadowValueChange(double value) {
    _settingsManager->Shadows().Set(value == kOn);
}

void SettingsView::OpenPrivacy() {
    // Joins the two parts as they are; the slash between them comes from the path constant.
    _device->OpenPage(_website + kPrivacyPath);
}

}  // namespace Game::Settings
