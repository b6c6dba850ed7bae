#include "town/screens/hud_buttons.h"

#include "game/controllers/i_game_controller.h"
#include "hud/game_ui.h"
#include "hud/info_bubble.h"
#include "hud/ui_button.h"
#include "town/reading.h"
#include "town/screens/yielding_spot.h"
#include "town/ui/screen.h"
#include "town/ui/wide_screen_spot.h"

namespace Town {
namespace {

using namespace Game::UI;
using Sizes::kGap;
using Sizes::kLip;

constexpr Vec2 kTileSize{156, 160};
constexpr float kTilePitch = 174;
constexpr int kTilesInRow = 6;
constexpr float kRowMargin = (Canvas::kShorterSide - (kTilesInRow - 1) * kTilePitch - kTileSize.x) / 2;
constexpr Vec2 kBubbleSize{168, 150};
/// Above the row, where an activity's buttons come, or on a wide screen in the row's gap.
constexpr Vec2 kActivitySize{340, 170};
constexpr float kActivityAboveRow = kHudButtonsReach - kActivitySize.y;
constexpr float kActivityInRowGap = kGap;
/// The button that rescues a stuck car stands in the middle of that place: no activity is played with a stuck car.
constexpr Vec2 kHomeSize{200, kTileSize.y};
constexpr float kHomeInActivity = (kActivitySize.y - kHomeSize.y) / 2;
/// The button that leaves an activity hangs under the balances, by the left edge.
constexpr Vec2 kExitInset{kGap, Sizes::kTopBarHeight + 10};

/// The padlock on a button that the introduction keeps shut.
class Padlock final : public Component {
    void Inject(Container& container) override { container.Fill(_gameController); }

    void Start() override {
        Timers().When([this] { return _gameController->IntroMissionsCompleted(); }).Subscribe(*this, [this] {
            Object().SetActive(false);
        });
    }

    Game::Controllers::IGameController* _gameController = nullptr;
};

void AddPadlock(const Pane& tile) {
    const Pane veil = tile.Plate("Padlock", At::Fill(), tile.Colors().ink.WithAlpha(0.2f));
    veil.Icon("lock", At::TopRight({66, 66}, {-12, -16}));
    veil.Object().Add<Padlock>();
}

InfoBubble& AddBubble(const Pane& tile, std::string text) {
    // It grows out of the tip of its tail.
    const Pane tip = tile.Group("Bubble", At::Top({0, 0}, {0, -6}));
    const Sprite tail = tile.Theme().Shapes().Polygon({{0.1f, 0.9f}, {0.9f, 0.9f}, {0.5f, 0.1f}}, 0.06f);
    tip.Picture(tail, At::Bottom({40, 40}), tile.Colors().card);
    const Pane balloon = tip.Plate("Balloon", At::Bottom(kBubbleSize, {0, 22}), tile.Colors().card);
    Label& label = balloon.Text(std::move(text), At::Fill(10), {.size = Sizes::kSmallText, .wrap = true});
    tip.Object().Transform().SetLocalScale(kZero);
    return tip.Object().Add<InfoBubble>(InfoBubble::Setup{label});
}

/// A square button with an icon over its caption. One that has no bubble text of its own waits for the introduction.
UIButton& AddTile(const Pane& parent, const DataNode& hud, const std::string& name, const Spot& spot) {
    const Theme& theme = parent.Theme();
    const DataNode data = hud["buttons"][name];
    RefuseOtherFields(data, "button", {"caption", "icon", "color", "bubble"});
    const std::string caption = data["caption"].AsText();
    const std::optional<DataNode> ownBubble = data.Find("bubble");

    const Pane tile = parent.Group(name, spot);
    tile.PaintCard(theme.ReadColor(data["color"]));
    const auto rimOf = [&](float thickness) { return theme.Shapes().RoundedFrame(Sizes::kRadius, thickness); };
    auto& rim = tile.Group("Rim", At::Inset(0, kLip, 0, 0))
                    .Object()
                    .Add<Image>(Image::Setup{.sprite = rimOf(4), .color = kWhite.WithAlpha(0.85f), .hollow = true});
    const Spot iconSpot = caption.empty() ? At::Inset(16, 16 + kLip, 16, 16) : At::Top({96, 96}, {0, 12});
    tile.Picture(tile.Theme().ReadIcon(data["icon"]), iconSpot).Object().SetName("Icon");
    Label& text = tile.Text(caption, At::BottomStrip(44, 16, 8, 8), {.size = Sizes::kSmallText, .ink = Ink::Light});
    if (!ownBubble) AddPadlock(tile);
    Image& badge = tile.Badge();
    badge.SetEnabled(false);

    return tile.Object().Add<UIButton>(
        UIButton::Setup{.button = tile.MakeClickable(/*clickSound=*/false),
                        .badge = badge,
                        .text = text,
                        .infoBubble = AddBubble(tile, ownBubble.value_or(hud["lockedBubble"]).AsText()),
                        .bgImage = rim,
                        .collectSprite = rimOf(9),
                        .unlockAfterIntro = !ownBubble});
}

/// Half of the row keeps to each corner, so that it parts in the middle on a wide screen.
Spot PlaceInRow(int index) {
    const auto inset = [](int fromEdge) { return Vec2(kRowMargin + static_cast<float>(fromEdge) * kTilePitch, kGap); };
    return index < kTilesInRow / 2 ? At::BottomLeft(kTileSize, inset(index))
                                   : At::BottomRight(kTileSize, inset(kTilesInRow - 1 - index));
}

/// On a wide screen each half of the row stands up along its side, read from the top down, and off the bottom edge:
/// the view there is short, and what lies just behind the player, such as the pads beside the one that the player
/// stands by, is drawn along the bottom, across the whole width.
Spot PlaceInColumn(int index) {
    constexpr int kInColumn = kTilesInRow / 2;
    const float up = kHudColumnsFloor + static_cast<float>(kInColumn - 1 - index % kInColumn) * kTilePitch;
    return index < kInColumn ? At::BottomLeft(kTileSize, {kRowMargin, up})
                             : At::BottomRight(kTileSize, {kRowMargin, up});
}
static_assert(kRowMargin + kTileSize.x <= kHudColumnsReachWide, "the columns keep within their reach");
static_assert(kHudColumnsFloor + (kTilesInRow / 2 - 1) * kTilePitch + kTileSize.y <= kHudColumnsTop,
              "the columns keep under their top");
static_assert(kGap + kTileSize.y <= kHudRowReach, "the row keeps within its reach");
static_assert(kHudColumnsFloor + (kTilesInRow / 2 - 1) * kTilePitch + kTileSize.y + kGap <=
                  Canvas::kShorterSide - kExitInset.y - kTileSize.y,
              "the left column ends under the button that leaves an activity");

/// Where the buttons of an activity appear: under the thumb, above the row or in its gap.
Pane AddActivityPlace(const Pane& screen) {
    static_assert(kActivityAboveRow >= kGap + kTileSize.y, "above the row");
    static_assert(kActivityInRowGap + kActivitySize.y <= kHudButtonsReachWide, "within the reach, in the row's gap");
    const Spot aboveRow = At::Bottom(kActivitySize, {0, kActivityAboveRow});
    const Pane place = screen.Group("Activity", aboveRow);
    place.Object().Add<WideScreenSpot>(aboveRow, At::Bottom(kActivitySize, {0, kActivityInRowGap}));
    return place;
}

UIButton& AddHomeButton(const Pane& screen, const DataNode& hud, const GivingWay& rescue) {
    const Spot usual = At::Bottom(kHomeSize, {0, kActivityAboveRow + kHomeInActivity});
    UIButton& button = AddTile(screen, hud, "HomeButton", usual);
    button.Object().Add<YieldingSpot>(
        YieldingSpot::Setup{.upright = usual,
                            .aside = At::TopRight(kHomeSize, {kGap, rescue.asideTop}),
                            .wide = At::Bottom(kHomeSize, {0, kActivityInRowGap + kHomeInActivity}),
                            .arrow = rescue.arrow,
                            .clearance = rescue.clearance});
    return button;
}

Button& AddSlotButton(const Pane& parent, std::string name, const DataNode& text, Color color) {
    return parent
        .Button(std::move(name), At::Fill(), {.text = text.AsText(), .color = color, .textSize = 96, .edged = true})
        .button;
}

}  // namespace

HudButtons BuildHudButtons(Scene& scene, const Theme& theme, const DataNode& hud, const GivingWay& rescue) {
    const Pane screen = BuildScreen(scene, theme, "Hud", ScreenOrder::Hud).safe;
    const Pane activity = AddActivityPlace(screen);
    const auto tile = [&](const std::string& name, const Spot& spot) -> UIButton& {
        return AddTile(screen, hud, name, spot);
    };
    const auto inRow = [&](const std::string& name, int index) -> UIButton& {
        UIButton& button = tile(name, PlaceInRow(index));
        button.Object().Add<WideScreenSpot>(PlaceInRow(index), PlaceInColumn(index));
        return button;
    };
    auto& gameUI = screen.Object().Add<GameUI>(GameUI::Setup{
        .spinButton = AddSlotButton(activity, "SpinButton", hud["slotMachine"]["spin"], theme.Colors().green),
        .stopButton = AddSlotButton(activity, "StopButton", hud["slotMachine"]["stop"], theme.Colors().red),
        .drivingRewardsButton = inRow("DrivingRewardsButton", 3),
        .runningRewardsButton = inRow("RunningRewardsButton", 2),
        .collectionButton = inRow("CollectionButton", 1),
        .shopButton = inRow("ShopButton", 5),
        .settingsButton = tile("SettingsButton", At::TopRight({110, 116}, {kGap, kGap})),
        .exitButton = tile("ExitButton", At::TopLeft(kTileSize, kExitInset)),
        .homeButton = AddHomeButton(screen, hud, rescue),
        .skillsButton = inRow("SkillsButton", 4),
        .missionsButton = inRow("MissionsButton", 0)});

    gameUI.SpinButton().Object().SetActive(false);
    gameUI.StopButton().Object().SetActive(false);
    gameUI.ExitButton().SetActive(false);
    gameUI.HomeButton().SetActive(false);
    return {gameUI, *gameUI.CollectionButton().Object().FindChild("Icon")->Get<Image>()};
}

}  // namespace Town
