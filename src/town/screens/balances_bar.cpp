/*
 * Lays three pills along the top of their own screen and hands the parts of each to one
 * BalancesPanel, which sits on the bar itself.
 */
#include "town/screens/balances_bar.h"

#include "game/components/disable_until_intro_completed.h"
#include "town/ui/screen.h"

namespace Town {
namespace {

using Game::UI::BalancesPanel;

constexpr float kPillHeight = 76;
constexpr float kPillTop = 38;
// Larger than the pill's height of 76, so the icon overhangs it.
constexpr float kIconSide = 92;
/// The part of the pill's end that takes a finger, which is a good deal larger than the plus that is drawn there.
constexpr Vec2 kAddButtonReach{130, 140};

// The clickable object is the unpainted group around the disc, so a touch beside the plus counts
// too.
Button& AddPlusButton(const Pane& pill, std::string name) {
    const Pane reach = pill.Group(std::move(name), At::Right(kAddButtonReach, {-27, 0}));
    const Pane disc = reach.Plate("Disc", At::Center({60, 60}), pill.Colors().green);
    disc.Picture(pill.Theme().Plus(), At::Fill(11));
    reach.Object().Add<Game::Components::DisableUntilIntroCompleted>();
    return reach.MakeClickable();
}

BalancesPanel::Counter AddCounter(const Pane& bar, CollectionType type, float left, float width) {
    const std::string name(NameOf(type));
    const Pane pill = bar.Plate(name + "Balance", At::TopLeft({width, kPillHeight}, {left, kPillTop}),
                                bar.Colors().glass, kPillHeight / 2);
    // The icon spans -18 to 74 from the pill's left edge, so the text starts at 80; the 74 on the
    // right keeps it off the plus.
    return {.icon = pill.Picture(bar.Theme().Icon(type), At::Left(Vec2(kIconSide), {-18, 0})),
            .balanceText = pill.Text("", At::Inset(80, 0, 74, 0), {.size = 50, .ink = Ink::Light}),
            .addButton = AddPlusButton(pill, "Add" + name)};
}

}  // namespace

BalancesPanel& BuildBalancesBar(Scene& scene, const Theme& theme) {
    const Pane bar = BuildScreen(scene, theme, "Balances", ScreenOrder::Balances).safe;
    // Left edge and width go together: 36 + 322 ends at 358, and the next pill starts at 388, a
    // gap of 30.
    return bar.Object().Add<BalancesPanel>(
        BalancesPanel::Setup{.cash = AddCounter(bar, CollectionType::Cash, 36, 322),
                             .coins = AddCounter(bar, CollectionType::Coin, 388, 264),
                             .diamonds = AddCounter(bar, CollectionType::Gem, 682, 244)});
}

}  // namespace Town
