/*
 * Builds a panel with three fixed mission rows: race, taxi and bonus. Each row is a card with a
 * picture, texts, a reward line and a play button, and its MissionItem holds references to the
 * parts that change. The view receives the three items in the order they are stacked.
 */
#include "town/screens/missions_panel.h"

#include "hud/mission_item.h"
#include "hud/missions_view.h"
#include "town/ui/panel.h"

namespace Town {
namespace {

using namespace Game::UI;
using Sizes::kGap;

// Three rows and the two gaps between them fill the content exactly. A content height of 940 with
// gaps of 20 would give (940 - 40) / 3 = 300 a row.
constexpr float kRowHeight = (kTallestPanelContent - 2 * kGap) / 3;
/// The texts run between the picture and the play button.
constexpr float kTextLeft = 210;
// The button is 210 wide and stands kGap from the edge, so this must be at least 210 + kGap or the
// texts run under it. A wider button needs a larger value here.
constexpr float kTextRight = 250;

// The 140 clears the "reward" label, which is 130 wide. Within the holder the icon takes 58 and
// the amount starts at 68. The cash and gem holders cover the same place, so showing both at once
// would overlap them.
Label& AddRewardHolder(const Pane& line, CollectionType type) {
    const Pane holder = line.Group(std::string(NameOf(type)) + "Reward", At::Inset(140, 0, 0, 0));
    holder.Picture(line.Theme().Icon(type), At::Left({58, 58}));
    return holder.Text("", At::Inset(68, 0, 0, 0), {.size = 52, .align = TextAlign::Left});
}

// `kind` is both the key of the mission's texts and the name of its card. The row's colour and
// icon come from the same node, while the words for reward, play and busy are shared by all rows.
MissionItem* AddRow(const Pane& rows, const DataNode& texts, const std::string& kind) {
    const DataNode data = texts[kind];
    const Pane row = rows.Card(kind, At::Row(kRowHeight));
    const Color color = rows.Theme().ReadColor(data["color"]);
    // Half the lip shifts the picture off the card's middle, and the play button gets the same
    // shift, so the two stay level.
    row.Plate("Picture", At::Left({170, 170}, {kGap, Sizes::kLip / 2}), Mix(color, kWhite, 0.6f))
        .Picture(rows.Theme().ReadIcon(data["icon"]), At::Fill(22));
    row.Text(data["title"].AsText(), At::TopStrip(64, 20, kTextLeft, kTextRight),
             {.size = Sizes::kHeadingText, .align = TextAlign::Left});
    const TextLook small{.size = Sizes::kSmallText, .ink = Ink::Soft, .align = TextAlign::Left};
    row.Text(data["description"].AsText(), At::TopStrip(46, 82, kTextLeft, kTextRight), small);

    const Pane line = row.Group("Reward", At::BottomStrip(64, 26, kTextLeft, kTextRight));
    // This label fills the whole reward line and starts empty. Text in it would lie across the
    // reward label and the amounts, so those have to be hidden while it is in use.
    Label& comeBackLater = line.Text("", At::Fill(), {.align = TextAlign::Left});
    comeBackLater.SetColor(rows.Colors().red);
    const Spot playSpot = At::Right({210, Sizes::kButtonHeight}, {kGap, Sizes::kLip / 2});
    return &row.Object().Add<MissionItem>(
        MissionItem::Setup{.rewardLabel = line.Text(texts["reward"].AsText(), At::Left({130, 60}), small),
                           .cashRewardText = AddRewardHolder(line, CollectionType::Cash),
                           .diamondRewardText = AddRewardHolder(line, CollectionType::Gem),
                           .comeBackLater = comeBackLater,
                           .playButton = row.Button("Play", playSpot, {.text = texts["play"].AsText()}).button,
                           .busyHint = texts["busy"].AsText()});
}

}  // namespace

MissionsView& BuildMissionsPanel(Scene& scene, const Theme& theme, const DataNode& texts) {
    const Panel panel = BuildPanel(scene, theme, "MissionsPanel",
                                   {texts["title"].AsText(), "missions", theme.Colors().blue, kTallestPanelContent});
    // The stack is as high as the content that kRowHeight is divided from. Changing one without
    // the other would leave a space or make the rows overflow.
    const Pane rows = panel.content.Stack("Rows", At::Row(kTallestPanelContent));
    // The braces run the AddRow calls from left to right, so this order is also the order of the
    // rows on the screen.
    return panel.AddView<MissionsView>(MissionsView::Setup{
        panel.animator, {AddRow(rows, texts, "race"), AddRow(rows, texts, "taxi"), AddRow(rows, texts, "bonus")}});
}

}  // namespace Town
