/*
 * Assembles the HUD from its data file and gathers the views that the rest of the game needs. The
 * navigation arrow comes first, for the hint and the rescue button are both given its rectangle to
 * keep clear of. The buttons and balances come before the reward icons, whose targets lie on them.
 * The heights at the top of the file tie the hint, the arrow's bands and the rescue button
 * together, so that moving the hint moves the others too.
 */
#include "town/screens/hud.h"

#include "engine/ui/canvas_group.h"
#include "hud/arrow_view.h"
#include "hud/game_ui.h"
#include "hud/info_view.h"
#include "hud/ui_button.h"
#include "town/reading.h"
#include "town/screens/arrow_room.h"
#include "town/screens/balances_bar.h"
#include "town/screens/hud_buttons.h"
#include "town/screens/missions_panel.h"
#include "town/screens/result_panels.h"
#include "town/screens/settings_panel.h"
#include "town/screens/trail.h"
#include "town/screens/yielding_spot.h"
#include "town/ui/screen.h"

namespace Town {
namespace {

using namespace Game::UI;

/// The hint hangs under the balances upright, and beside them on a wide screen.
constexpr Vec2 kHintSize{780, 150};
// The hint's lower edge is this plus its height of 150. The arrow's clear band starts there, and
// the rescue button's place aside is measured from there.
constexpr float kHintUnderBalances = Sizes::kTopBarHeight + 10;
constexpr Vec2 kHintWideSize{780, 130};
// Counted in from the top right corner. The settings button, 110 wide, stands in that corner too,
// so the first number must leave room for it.
constexpr Vec2 kHintBesideBalances{150, 12};

/// Where the navigation arrow may travel. Upright it keeps between the hint and the buttons along the bottom, with
/// those of an activity above them; on a wide screen, between the balances and the tops of the columns of buttons,
/// for level with a column it would seem to point at one of them.
ArrowRoom::Bands UprightArrowBands() {
    // The roomier band gains 160 units at the top, the hint's 150 and the 10 above it, and at the
    // bottom it goes down to the row of buttons.
    return {.clear = {.bottom = kHudButtonsReach, .top = kHintUnderBalances + kHintSize.y, .sides = Sizes::kGap},
            .roomier = {.bottom = kHudRowReach, .top = Sizes::kTopBarHeight, .sides = Sizes::kGap}};
}
ArrowRoom::Bands WideArrowBands() {
    // Both bands are the same here, so trying the roomier one gains nothing, and the arrow falls
    // back to its least side.
    const ArrowRoom::Band band{.bottom = kHudColumnsTop, .top = Sizes::kTopBarHeight, .sides = Sizes::kGap};
    return {.clear = band, .roomier = band};
}

// Both numbers must be above zero: a pair of 40 and 0 fails.
Vec2 ReadPositivePair(const DataNode& pair) {
    const Vec2 value = pair.AsVec2();
    if (value.x <= 0 || value.y <= 0) pair.Fail("must be a pair of positive numbers");
    return value;
}

// The view is for the game to drive; the rectangle is for whatever has to make way for the arrow.
struct NavigationArrow {
    ArrowView& view;
    const RectTransform& arrow;
};

// Nests the arrow in a room of its own, since ArrowRoom reshapes the arrow's parent and must not
// touch the rest of the screen.
NavigationArrow BuildNavigationArrow(Scene& scene, const Theme& theme, const DataNode& data) {
    RefuseOtherFields(data, "arrow", {"fullPushMetres", "untravelledPixels", "side", "leastSide", "clearance"});
    const ScreenCanvas screen = BuildScreen(scene, theme, "NavigationArrow", ScreenOrder::Arrow);
    const Pane room = screen.safe.Group("Room");
    // The arrow starts at its full side, and ArrowRoom shrinks it where the band is too small.
    const Pane arrow = room.Group("Arrow", At::Center(Vec2(ReadPositive(data["side"]))));
    arrow.OutlinedArrow(theme.Colors().gold);
    // The view switches an inner canvas, which leaves the outer one for the showrooms to hide.
    Canvas& canvas = screen.safe.Object().Add<Canvas>();
    // Off from the start, so no arrow shows until the canvas is switched on.
    canvas.SetEnabled(false);
    // Read as decimals but handed on as whole pixels, with the fraction cut off: 12.7 becomes 12.
    const Vec2 untravelled = ReadPositivePair(data["untravelledPixels"]);
    auto& view = screen.whole.Object().Add<ArrowView>(
        ArrowView::Setup{.canvas = canvas,
                         .arrowTransform = arrow.Rectangle(),
                         .fullPushDistance = ReadPositivePair(data["fullPushMetres"]),
                         .untravelledPixels = glm::ivec2(untravelled)});
    // ArrowRoom asks the view for its full push to know how much travel to leave free, so the view
    // has to exist first.
    room.Object().Add<ArrowRoom>(ArrowRoom::Setup{.view = view,
                                                  .arrow = arrow.Rectangle(),
                                                  .fullSide = ReadPositive(data["side"]),
                                                  .leastSide = ReadPositive(data["leastSide"]),
                                                  .clearance = ReadPositive(data["clearance"]),
                                                  .upright = UprightArrowBands(),
                                                  .wide = WideArrowBands()});
    return {view, arrow.Rectangle()};
}

// The data here is the arrow's section, so the hint keeps the same clearance from the arrow as the
// arrow does from its band's edges.
InfoView& BuildToast(Scene& scene, const Theme& theme, const NavigationArrow& arrow, const DataNode& data) {
    const Pane screen = BuildScreen(scene, theme, "Toast", ScreenOrder::Toast).safe;
    const Spot underBalances = At::Top(kHintSize, {0, kHintUnderBalances});
    const Pane toast = screen.Plate("Hint", underBalances, theme.Colors().glass);
    toast.Object().Add<YieldingSpot>(
        YieldingSpot::Setup{.upright = underBalances,
                            .aside = At::Bottom(kHintSize, {0, kHudButtonsReach + Sizes::kGap}),
                            .wide = At::TopRight(kHintWideSize, kHintBesideBalances),
                            .arrow = arrow.arrow,
                            .clearance = ReadPositive(data["clearance"])});
    toast.Icon("hint", At::Left({80, 80}, {Sizes::kGap, 0}));
    Label& text = toast.Text("", At::Inset(110, 12, 30, 12), {.ink = Ink::Light, .wrap = true});
    // The hint starts unseen, and it lets touches through to what lies under it, even while it
    // shows.
    auto& group = toast.Object().Add<CanvasGroup>(CanvasGroup::Setup{.alpha = 0, .blocksTouches = false});
    return toast.Object().Add<InfoView>(InfoView::Setup{group, text});
}

/// Currencies fly to their balances, and everything else to the collection's button.
std::vector<Game::Data::CollectionDefaultIcon> DefaultIcons(const Theme& theme, const BalancesPanel& balances,
                                                            Image& collectionIcon) {
    using enum CollectionType;
    std::vector<Game::Data::CollectionDefaultIcon> icons;
    // Each entry keeps a pointer to its target's rectangle, so the images must outlive the list.
    const auto add = [&](CollectionType type, Image& target) {
        icons.push_back({type, theme.Icon(type), &target.RectTransform()});
    };
    add(Cash, balances.CashIcon());
    add(Gem, balances.DiamondsIcon());
    add(Coin, balances.CoinsIcon());
    // These five share one target. A new kind of reward needs a line in this function, or it has
    // no icon to fly to.
    for (const CollectionType type : {Car, Driver, Energy, Heart, Star}) add(type, collectionIcon);
    return icons;
}

}  // namespace

HudScreens BuildHud(const Workshop& workshop) {
    Scene& scene = workshop.scene;
    const Theme& theme = workshop.theme;
    const DataNode data = workshop.assets.Load("hud.json");
    const NavigationArrow arrow = BuildNavigationArrow(scene, theme, data["arrow"]);
    // Under the hint's place.
    const GivingWay rescue{.arrow = arrow.arrow,
                           .clearance = ReadPositive(data["arrow"]["clearance"]),
                           .asideTop = kHintUnderBalances + kHintSize.y + Sizes::kGap};
    // The rescue button is built along with the others, so its way of yielding must be settled
    // before this call.
    const HudButtons buttons = BuildHudButtons(scene, theme, data, rescue);
    const BalancesPanel& balances = BuildBalancesBar(scene, theme);
    // Braced initializers run from top to bottom, so these screens are built in the order of the
    // struct's fields.
    return {.gameUI = buttons.gameUI,
            .arrowView = arrow.view,
            .infoView = BuildToast(scene, theme, arrow, data["arrow"]),
            .winView = BuildWinPanel(scene, theme, data["results"]),
            .failView = BuildFailPanel(scene, theme, data["results"]),
            .trailAnimation = BuildTrail(BuildBareScreen(scene, theme, "HudTrail", ScreenOrder::Rewards)),
            .missionsView = BuildMissionsPanel(scene, theme, data["missions"]),
            .settingsView = BuildSettingsPanel(scene, theme, data["settings"]),
            .defaultIcons = DefaultIcons(theme, balances, buttons.collectionIcon)};
}

// Collects the rectangles afresh on each call; the pointers stay good only as long as the HUD's
// objects.
std::vector<RectTransform*> EdgesOf(const HudScreens& hud) {
    std::vector<RectTransform*> edges{&RectTransform::Of(hud.infoView.Object())};
    // Rewards fly to the balances' icons, which lie on their pills, and to the collection button's.
    for (const Game::Data::CollectionDefaultIcon& icon : hud.defaultIcons) {
        // The parent is taken since the whole pill or button covers the edge, not just its icon.
        // Five kinds share the collection button, so its rectangle comes up five times; whoever
        // uses the list must not mind repeats.
        edges.push_back(&RectTransform::Of(*icon.UITransform->Object().Parent()));
    }
    const GameUI& buttons = hud.gameUI;
    // The collection button is absent here because the loop above has already added it.
    for (const UIButton* button : {&buttons.SettingsButton(), &buttons.DrivingRewardsButton(),
                                   &buttons.RunningRewardsButton(), &buttons.SkillsButton(), &buttons.ShopButton()}) {
        edges.push_back(&RectTransform::Of(button->Object()));
    }
    return edges;
}

}  // namespace Town
