/*
 * Reads a track of milestones from data and builds the scrolling panel that shows it. ReadTrack
 * checks the entries and turns them into a config, and BuildTrackScreen hands that config to the
 * view along with a row template, a container and the distance label. Running and driving share
 * all of this and differ in their view type, their name and the track they read.
 */
#include "town/screens/milestone_screens.h"

#include <utility>

#include "progression/milestones/driving_milestones_view.h"
#include "progression/milestones/milestone_item.h"
#include "progression/milestones/running_milestones_view.h"
#include "town/reading.h"
#include "town/screens/list_rows.h"
#include "town/ui/panel.h"

namespace Town {
namespace {

using namespace Game::Milestones;
using namespace ListRows;

constexpr std::string_view kFile = "progression/milestones.json";
constexpr float kRowHeight = 220;
constexpr float kHeaderHeight = 110;

// A car or driver reward takes its template's name as the title, and a title in the data then
// replaces it, so the order of these steps matters. Other rewards have a title only if the data
// gives one. A field outside the four listed is refused.
MilestoneData ReadMilestone(const DataNode& node, const ProductCatalogue& products) {
    RefuseOtherFields(node, "milestone", {"metres", "reward", "title", "description"});
    MilestoneData data{.Milestone = node["metres"].AsPositiveInt(), .RewardData = products.Read(node["reward"])};
    if (data.RewardData.IsTemplate()) data.OptionalTitle = products.CaptionOf(data.RewardData);
    if (const auto title = node.Find("title")) data.OptionalTitle = title->AsText();
    if (const auto description = node.Find("description")) data.OptionalDescription = description->AsText();
    return data;
}

// Keeps the milestones in strictly rising order of metres, the order in which they stand in the
// data.
MilestonesConfig ReadTrack(const DataNode& track, const ProductCatalogue& products) {
    MilestonesConfig config{.Id = track["id"].AsText()};
    int previous = 0;
    for (const DataNode& node : ReadSome(track["milestones"])) {
        const int metres = config.Rewards.emplace_back(ReadMilestone(node, products)).Milestone;
        // The exchange stores this distance for the next turn and yields the one before. With 100,
        // 250, 250 the third entry fails, because 250 <= 250. The first is compared with 0, which
        // a positive distance passes.
        if (metres <= std::exchange(previous, metres)) node["metres"].Fail("must be above the one before");
    }
    return config;
}

// Fills the template's root with one row. The texts start out empty and the picture has no sprite,
// so what a row shows has to be set through its MilestoneItem.
void BuildMilestoneRow(GameObject& row, const Theme& theme, const DataNode& look) {
    const Pane face = AddFace(row, theme, kRowHeight);
    // The right indent keeps the texts clear of the action spot: 250 wide plus a margin on both
    // sides makes 294.
    const float left = TextIndent(face), right = kActionSize.x + 2 * kMargin;
    Image& picture = AddPicture(face);
    Label& title = face.Text("", At::TopStrip(64, 48, left, right), kTitleLook);
    Label& description = face.Text("", At::BottomStrip(54, 42, left, right),
                                   {.size = Sizes::kBodyText, .ink = Ink::Soft, .align = TextAlign::Left});

    // The goal plate and the collect button share this spot. The button starts inactive and so
    // does the tick on the plate, which leaves the goal text as the first thing to show there.
    const Spot actionSpot = At::Right(kActionSize, {kMargin, 0});
    const Pane action = face.Plate("Goal", actionSpot, theme.Colors().paper);
    Label& goal = action.Text("", At::Fill(10));
    GameObject& collected = AddTick(action, At::Center({96, 96})).Object();
    collected.SetActive(false);
    row.Add<MilestoneItem>(MilestoneItem::Setup{.collectedObject = collected,
                                                .title = title,
                                                .description = description,
                                                .milestone = goal,
                                                .rewardIcon = picture,
                                                .collectButton = AddCollectButton(face, actionSpot, look["collect"])});
}

/// Returns the label for the distance.
Label& AddHeader(const Pane& content, std::string caption) {
    const Pane header = content.Plate("Header", At::TopStrip(kHeaderHeight), content.Colors().ink);
    const Spot line = At::Inset(2 * kMargin, 0, 2 * kMargin, 0);
    header.Text(std::move(caption), line, {.align = TextAlign::Left}).SetColor(content.Colors().well);
    Label& distance = header.Text("", line, {.size = Sizes::kTitleText, .align = TextAlign::Right});
    distance.SetColor(content.Colors().gold);
    return distance;
}

/// The flag at the top of a track. It also gives the last rows room to scroll into a low window.
void AddFinish(const Pane& list, std::string caption) {
    const Pane finish = list.Group("Finish", At::Row(kRowHeight));
    finish.Icon("race", At::Top({130, 130}, {0, 16}));
    finish.Text(std::move(caption), At::BottomStrip(56, 6), {.ink = Ink::Soft});
}

// View has to accept a MilestonesView::Setup. The config is taken by value and moved on into the
// setup.
template <class View>
View& BuildTrackScreen(const Workshop& workshop, std::string name, const DataNode& look, MilestonesConfig config) {
    const Theme& theme = workshop.theme;
    const Panel panel = BuildPanel(workshop.scene, theme, std::move(name), PanelLook::Read(look, theme));
    // The top inset leaves out the header's strip and a gap, so rows scroll below the header
    // instead of under it.
    const ScrollingList list = panel.content.List("List", At::Inset(0, 0, 0, kHeaderHeight + Sizes::kGap));
    // Scrolling starts switched off, and the view receives this same object as its scrollRect.
    list.view.SetEnabled(false);
    // The finish must be added before the milestone stack, because both go into list.rows and the
    // flag belongs at the top. The stack below it is reversed, so the first milestone lies at the
    // lower end and the track climbs towards the flag.
    AddFinish(list.rows, look["finish"].AsText());
    // The row template may run long after this function returns. It keeps its own copy of look but
    // refers to the theme, so the theme must outlive the view.
    return panel.AddView<View>(MilestonesView::Setup{
        .animator = panel.animator,
        .config = std::move(config),
        .scrollRect = list.view,
        .itemTemplate = {"Milestone", [&theme, look](GameObject& row) { BuildMilestoneRow(row, theme, look); }},
        .container = Climbing(list.rows.Stack("Milestones", At::Row(0))).Object(),
        .valueText = AddHeader(panel.content, look["distance"].AsText()),
    });
}

}  // namespace

// The track is read and checked before the panel is built, so bad data fails before anything is
// added to the scene.
RunningMilestonesView& BuildRunningScreen(const Workshop& workshop, const DataNode& look,
                                          const ProductCatalogue& products) {
    return BuildTrackScreen<RunningMilestonesView>(workshop, "RunningMilestonesView", look,
                                                   ReadTrack(workshop.assets.Load(kFile)["running"], products));
}

DrivingMilestonesView& BuildDrivingScreen(const Workshop& workshop, const DataNode& look,
                                          const ProductCatalogue& products) {
    return BuildTrackScreen<DrivingMilestonesView>(workshop, "DrivingMilestonesView", look,
                                                   ReadTrack(workshop.assets.Load(kFile)["driving"], products));
}

}  // namespace Town
