#include "town/screens/hud.h"

#include "engine/ui/canvas_group.h"
#include "hud/arrow_view.h"
#include "hud/game_ui.h"
#include "hud/info_view.h"
#include "hud/ui_button.h"
#include "town/screens/balances_bar.h"
#include "town/screens/hud_buttons.h"
#include "town/screens/missions_panel.h"
#include "town/screens/result_panels.h"
#include "town/screens/settings_panel.h"
#include "town/screens/trail.h"
#include "town/ui/screen.h"
#include "town/ui/wide_screen_spot.h"

namespace Town {
namespace {

using namespace Game::UI;

constexpr float kArrowSide = 140;
/// From the sides, enough to keep the arrow clear of a phone's rounded corners.
constexpr float kArrowRoomSide = 50;

/// The band between the balances and the buttons along the bottom, in whose middle the navigation arrow is anchored,
/// for an arrow on a button would read as "tap this". It keeps within the band on every phone but the tallest, on
/// which its push reaches a little past both ends, under the balances and the buttons. `buttonsReach` is how far the
/// buttons along the bottom reach up, and `side` how far those along the sides reach in.
Spot ArrowRoom(float buttonsReach, float top, float side) {
    return At::Inset(side, buttonsReach + Sizes::kGap, side, top);
}

/// Upright the hint lies below the arrow. On a wide screen it sits beside the balances, and the arrow keeps a band as
/// deep as itself below them, lest it seem to point at the settings button from a top corner, and keeps between the
/// columns of buttons.
Spot UprightArrowRoom() {
    return ArrowRoom(kHudButtonsReach, Sizes::kTopBarHeight, kArrowRoomSide);
}
Spot WideArrowRoom() {
    return ArrowRoom(kHudButtonsReachWide, Sizes::kTopBarHeight + kArrowSide, kHudColumnsReachWide + Sizes::kGap);
}

ArrowView& BuildNavigationArrow(Scene& scene, const Theme& theme) {
    const ScreenCanvas screen = BuildScreen(scene, theme, "NavigationArrow", ScreenOrder::Arrow);
    const Pane room = screen.safe.Group("Room", UprightArrowRoom());
    room.Object().Add<WideScreenSpot>(UprightArrowRoom(), WideArrowRoom());
    const Pane arrow = room.Group("Arrow", At::Center(Vec2(kArrowSide)));
    arrow.OutlinedArrow(theme.Colors().gold);
    // The view switches an inner canvas, which leaves the outer one for the showrooms to hide.
    Canvas& canvas = screen.safe.Object().Add<Canvas>();
    canvas.SetEnabled(false);
    return screen.whole.Object().Add<ArrowView>(ArrowView::Setup{canvas, arrow.Rectangle()});
}

InfoView& BuildToast(Scene& scene, const Theme& theme) {
    const Pane screen = BuildScreen(scene, theme, "Toast", ScreenOrder::Toast).safe;
    // Low enough to leave room for the navigation arrow when it points straight ahead.
    const Spot underBalances = At::Top({780, 150}, {0, 325});
    const Spot besideBalances = At::TopRight({780, 130}, {150, 12});
    const Pane toast = screen.Plate("Hint", underBalances, theme.Colors().glass);
    toast.Object().Add<WideScreenSpot>(underBalances, besideBalances);
    toast.Icon("hint", At::Left({80, 80}, {Sizes::kGap, 0}));
    Label& text = toast.Text("", At::Inset(110, 12, 30, 12), {.ink = Ink::Light, .wrap = true});
    auto& group = toast.Object().Add<CanvasGroup>(CanvasGroup::Setup{.alpha = 0, .blocksTouches = false});
    return toast.Object().Add<InfoView>(InfoView::Setup{group, text});
}

/// Currencies fly to their balances, and everything else to the collection's button.
std::vector<Game::Data::CollectionDefaultIcon> DefaultIcons(const Theme& theme, const BalancesPanel& balances,
                                                            Image& collectionIcon) {
    using enum CollectionType;
    std::vector<Game::Data::CollectionDefaultIcon> icons;
    const auto add = [&](CollectionType type, Image& target) {
        icons.push_back({type, theme.Icon(type), &target.RectTransform()});
    };
    add(Cash, balances.CashIcon());
    add(Gem, balances.DiamondsIcon());
    add(Coin, balances.CoinsIcon());
    for (const CollectionType type : {Car, Driver, Energy, Heart, Star}) add(type, collectionIcon);
    return icons;
}

}  // namespace

HudScreens BuildHud(const Workshop& workshop) {
    Scene& scene = workshop.scene;
    const Theme& theme = workshop.theme;
    const DataNode data = workshop.assets.Load("hud.json");
    const HudButtons buttons = BuildHudButtons(scene, theme, data);
    const BalancesPanel& balances = BuildBalancesBar(scene, theme);
    return {.gameUI = buttons.gameUI,
            .arrowView = BuildNavigationArrow(scene, theme),
            .infoView = BuildToast(scene, theme),
            .winView = BuildWinPanel(scene, theme, data["results"]),
            .failView = BuildFailPanel(scene, theme, data["results"]),
            .trailAnimation = BuildTrail(BuildBareScreen(scene, theme, "HudTrail", ScreenOrder::Rewards)),
            .missionsView = BuildMissionsPanel(scene, theme, data["missions"]),
            .settingsView = BuildSettingsPanel(scene, theme, data["settings"]),
            .defaultIcons = DefaultIcons(theme, balances, buttons.collectionIcon)};
}

std::vector<RectTransform*> EdgesOf(const HudScreens& hud) {
    std::vector<RectTransform*> edges{&RectTransform::Of(hud.infoView.Object())};
    // Rewards fly to the balances' icons, which lie on their pills, and to the collection button's.
    for (const Game::Data::CollectionDefaultIcon& icon : hud.defaultIcons) {
        edges.push_back(&RectTransform::Of(*icon.UITransform->Object().Parent()));
    }
    const GameUI& buttons = hud.gameUI;
    for (const UIButton* button : {&buttons.SettingsButton(), &buttons.DrivingRewardsButton(),
                                   &buttons.RunningRewardsButton(), &buttons.SkillsButton(), &buttons.ShopButton()}) {
        edges.push_back(&RectTransform::Of(button->Object()));
    }
    return edges;
}

}  // namespace Town
