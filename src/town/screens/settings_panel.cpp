/*
 * Builds the settings panel: a stack of three switch rows with a privacy button at its foot, all
 * handed to one SettingsView.
 */
#include "town/screens/settings_panel.h"

#include "hud/settings_view.h"
#include "town/ui/panel.h"

namespace Town {
namespace {

using Game::Settings::SettingsView;
using Sizes::kButtonHeight;

constexpr float kRowHeight = 160;
// Room for three rows and the button, with a gap for each; a further row needs the 3 raised.
constexpr float kContentHeight = 3 * (kRowHeight + Sizes::kGap) + kButtonHeight + Sizes::kGap;

/// `setting` names the row's text and its icon.
Slider& AddSwitchRow(const Pane& rows, const DataNode& texts, const std::string& setting, std::string switchName) {
    const Pane row = rows.Card(setting, At::Row(kRowHeight));
    const Vec2 inset{36, Sizes::kLip / 2};
    row.Icon(setting, At::Left({96, 96}, inset));
    // The icon ends at 36 + 96 = 132 and the switch takes 36 + 190 = 226 from the right, so insets
    // of 164 and 260 clear both.
    row.Text(texts[setting].AsText(), At::Inset(164, Sizes::kLip, 260, 0),
             {.size = Sizes::kHeadingText, .align = TextAlign::Left});
    return row.Switch(std::move(switchName), At::Right({190, 100}, inset));
}

}  // namespace

SettingsView& BuildSettingsPanel(Scene& scene, const Theme& theme, const DataNode& texts) {
    const Color color = theme.Colors().purple;
    const Panel panel =
        BuildPanel(scene, theme, "SettingsPanel", {texts["title"].AsText(), "settings", color, kContentHeight});
    const Pane rows = panel.content.Stack("Rows", At::Row(kContentHeight));
    const ButtonLook privacy{.text = texts["privacy"].AsText(), .color = color, .textSize = Sizes::kBodyText};
    // Braced initialisers run in the order written, so the order of these fields is also the order
    // in which the rows join the stack.
    return panel.AddView<SettingsView>(SettingsView::Setup{
        .animator = panel.animator,
        .soundToggle = AddSwitchRow(rows, texts, "sound", "SoundSwitch"),
        .hapticToggle = AddSwitchRow(rows, texts, "haptics", "HapticsSwitch"),
        .shadowsToggle = AddSwitchRow(rows, texts, "shadows", "ShadowsSwitch"),
        .privacyButton = panel.content.Button("Privacy", At::Bottom({460, kButtonHeight}, {0, 6}), privacy).button,
        .website = texts["website"].AsText()});
}

}  // namespace Town
