/*
 * Builds the panel of collections, with its three tabs. The collections are read from their data
 * file into configs, one list for each tab, while the captions and icons of the tabs come from the
 * look data. The view receives the configs, a recipe for building a row, and the page, button and
 * scroll view of each tab. These parts are matched by index alone, so the order of the tabs must
 * be the same throughout.
 */
#include "town/screens/collection_screen.h"

#include "progression/collection/collection_item.h"
#include "progression/collection/collection_tab_button.h"
#include "progression/collection/collection_view.h"
#include "town/reading.h"
#include "town/screens/list_rows.h"
#include "town/ui/panel.h"

namespace Town {
namespace {

using namespace Game::Collection;
using namespace ListRows;

/// Low enough that the longest tab, of six rows, shows whole on the smallest phone.
constexpr float kRowHeight = 212;
/// Of the selected tab.
constexpr float kTabHeight = 156;

// These name the button objects and are the keys under "tabs" in the look data; the words on the
// buttons are the captions found there. Renaming one means renaming its key in the data.
constexpr const char* kTabs[CollectionView::kTabCount] = {"Cars", "Drivers", "Finds"};

// Reads the steps of one collection, in the order of the data, which must be the order of their
// goals.
std::vector<CollectionMilestone> ReadMilestones(const DataNode& list, const ProductCatalogue& products) {
    std::vector<CollectionMilestone> milestones;
    for (const DataNode& node : ReadSome(list)) {
        const int goal = node["goal"].AsPositiveInt();
        // Goals rise strictly: after a goal of 10, both 10 and 8 fail, and 11 passes.
        if (!milestones.empty() && goal <= milestones.back().Goal) node["goal"].Fail("must be above the one before");
        const Shop::ProductData reward = products.Read(node["reward"]);
        // Only a reward that is a template has a picture of its own here; others carry an empty
        // sprite.
        milestones.push_back({goal, reward, reward.IsTemplate() ? products.PictureOf(reward) : Sprite{}});
    }
    return milestones;
}

/// Collections of cars or of drivers, which take their titles and pictures from the templates.
std::vector<CollectionConfig> ReadFleet(const DataNode& list, CollectionType type, const ProductCatalogue& products) {
    std::vector<CollectionConfig> configs;
    for (const DataNode& node : list.Items()) {
        const Shop::ProductData counted = products.ReadTemplate(type, node["index"]);
        // The one index fills both CarIndex and DriverIndex below, whichever the type, so Type
        // tells which of them counts.
        const int index = static_cast<int>(counted.Value);
        configs.push_back({.Title = products.CaptionOf(counted),
                           .Type = type,
                           .CarIndex = index,
                           .DriverIndex = index,
                           .Image = products.PictureOf(counted),
                           .CollectionMilestones = ReadMilestones(node["milestones"], products)});
    }
    return configs;
}

// Finds have no template, so the title stands in the data and the picture is the theme's icon for
// the type. The car and driver indices keep their defaults.
std::vector<CollectionConfig> ReadFinds(const DataNode& list, const ProductCatalogue& products) {
    std::vector<CollectionConfig> configs;
    for (const DataNode& node : list.Items()) {
        const CollectionType type = ReadCollectionType(node["type"]);
        configs.push_back({.Title = node["title"].AsText(),
                           .Type = type,
                           .Image = products.theme.Icon(type),
                           .CollectionMilestones = ReadMilestones(node["milestones"], products)});
    }
    return configs;
}

// Lays out a blank row and hands its parts to a CollectionItem; no collection is known here yet,
// so the texts and pictures start empty.
void BuildCollectionRow(GameObject& row, const Theme& theme, const DataNode& look) {
    constexpr float kRewardWidth = 170;
    const Pane face = AddFace(row, theme, kRowHeight);
    // The text stops short of the reward on the right, which takes its own width and a margin on
    // either side.
    const float left = TextIndent(face), right = kRewardWidth + 2 * kMargin;
    Image& picture = AddPicture(face);
    Label& title = face.Text("", At::TopStrip(64, 14, left, right), kTitleLook);

    // The bar and its progress text share this spot, so the text lies across the bar.
    const Spot barSpot = At::BottomStrip(64, 28, left, right);
    Image& bar = face.ProgressBar(barSpot, theme.Colors().gold);
    Label& progress = face.Text("", barSpot, {.size = Sizes::kSmallText});
    // A full bar has nothing more to say, so the button takes its place and leaves the reward in sight.
    constexpr float kCollectHeight = 90;
    // It spans 18 to 108 from the bottom, and the bar 28 to 92; with 2 more units at each side,
    // the button covers the bar whole. Keep it so when changing either.
    Button& collect = AddCollectButton(face, At::BottomStrip(kCollectHeight, 18, left - 2, right - 2), look["collect"]);

    const Pane reward = face.Group("Reward", At::Right({kRewardWidth, 180}, {kMargin, 0}));
    Image& rewardIcon = reward.Picture({}, At::Top({140, 112}, {0, 4}));
    Label& rewardAmount = reward.Text("", At::BottomStrip(56));
    row.Add<CollectionItem>(CollectionItem::Setup{.collectedObject = AddTick(reward, At::Center({110, 110})).Object(),
                                                  .title = title,
                                                  .rewardAmount = rewardAmount,
                                                  .progressText = progress,
                                                  .image = picture,
                                                  .rewardIcon = rewardIcon,
                                                  .progressBar = bar,
                                                  .collectButton = collect});
}

/// A tab's frame is far taller than the shelf. It grows about its middle, and only its top shows, as the button.
CollectionTabButton& AddTab(const Pane& shelf, int index, const DataNode& look) {
    // The frame's middle lies this far below the shelf, so that a frame at its active height ends
    // level with the shelf's top. Were that height 600, the middle would be 300 - 156 = 144 below,
    // and the top 300 - 144 = 156 above the shelf's bottom.
    constexpr float kMiddleBelowShelf = CollectionTabButton::kActiveHeight / 2 - kTabHeight;
    constexpr float kFrameHeight = CollectionTabButton::kInactiveHeight;
    const Pane frame = shelf.Group("Column", At::Column(index, CollectionView::kTabCount, Sizes::kGap))
                           .Group("Tab", At::BottomStrip(kFrameHeight, -kMiddleBelowShelf - kFrameHeight / 2));
    Spot aboveShelf = At::Inset(0, kMiddleBelowShelf, 0, 0);
    // Anchored at the frame's middle, the button's lower edge stays on the shelf's bottom while
    // the frame changes height; only its upper edge moves.
    aboveShelf.anchorMin.y = 0.5f;
    const ChunkyButton tab =
        frame.Button(kTabs[index], aboveShelf,
                     {.text = "<sprite name=" + look["icon"].AsText() + "> " + look["caption"].AsText(),
                      .color = shelf.Colors().blue,
                      .textSize = 52});
    Image& badge = tab.pane.Badge();
    badge.SetEnabled(false);
    return frame.Object().Add<CollectionTabButton>(
        CollectionTabButton::Setup{.rectTransform = frame.Rectangle(), .badge = badge, .button = tab.button});
}

}  // namespace

CollectionView& BuildCollectionScreen(const Workshop& workshop, const DataNode& look,
                                      const ProductCatalogue& products) {
    const Theme& theme = workshop.theme;
    const Panel panel = BuildPanel(workshop.scene, theme, "CollectionView", PanelLook::Read(look, theme));
    const DataNode file = workshop.assets.Load("progression/collections.json");
    // The row builder may run after this function has returned, so it holds its own copy of the
    // look. The theme it holds by reference, and that must outlive the view.
    CollectionView::Setup setup{
        .animator = panel.animator,
        .carsConfigs = ReadFleet(file["cars"], CollectionType::Car, products),
        .driversConfigs = ReadFleet(file["drivers"], CollectionType::Driver, products),
        .miscConfigs = ReadFinds(file["finds"], products),
        .itemTemplate = {"Collection", [&theme, look](GameObject& row) { BuildCollectionRow(row, theme, look); }},
    };

    const Pane shelf = panel.content.Group("Tabs", At::TopStrip(kTabHeight));
    for (int i = 0; i < CollectionView::kTabCount; ++i) {
        // The page starts one gap below the shelf of tabs and fills the rest of the panel.
        const Pane page = panel.content.Group("Page", At::Inset(0, 0, 0, kTabHeight + Sizes::kGap));
        const ScrollingList list = page.List("List");
        list.view.SetEnabled(false);
        Climbing(list.rows);
        setup.tabs[i] = &page.Object();
        setup.tabButtons[i] = &AddTab(shelf, i, look["tabs"][kTabs[i]]);
        setup.scrollRects[i] = &list.view;
    }
    // The setup is moved away here, so everything must be in it by now.
    return panel.AddView<CollectionView>(std::move(setup));
}

}  // namespace Town
