/*
 * Puts the demo together: a lawn, a light, a camera and a panel with one tab and one list of
 * buttons for each page. A tap and a name from the command line both end in Press, which either
 * opens a page or runs an action of the open one. Pages and button lists are kept in the same
 * order, so one index stands for both.
 */
#include "maze_demo.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/error.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "town/models/mesh_builder.h"
#include "town/ui/screen.h"

namespace Tools {
namespace {

using namespace Town;

constexpr float kLawnSide = 2000;
/// Just under the feet of the walls, which are centred on y = 0.
constexpr float kLawnHeight = -0.56f;
constexpr float kMargin = 30;
constexpr float kButtonHeight = 88;
constexpr int kButtonColumns = 2;

}  // namespace

// The theme and the palette are loaded through the runtime's services, so the runtime has to be
// the first member. The steps in the body depend on each other too: the panel is built from the
// pages, and Open needs the button lists and the framing that the panel step leaves behind.
MazeDemo::MazeDemo(const Runtime::Setup& setup)
    : _runtime(setup),
      _theme(_runtime.Services().Resolve<Sprites>(), _runtime.Services().Resolve<Assets>()),
      _palette(_runtime.Services().Resolve<Assets>().Load("palette.json")) {
    Scene& scene = _runtime.Scene();
    const DemoShelf shelf(scene, _palette);
    for (const auto build : {BuildMazePage, BuildTwinPage, BuildHexagonPage}) _pages.push_back(build(scene, shelf));
    BuildLawn();
    BuildPanel();
    Open(0);
}

// Members are destroyed in reverse order, so the theme goes before the runtime that owns the
// scene. Clearing the scene here removes the widgets while the theme still exists.
MazeDemo::~MazeDemo() {
    // The widgets hold on to the theme.
    _runtime.Scene().Clear();
}

void MazeDemo::BuildLawn() {
    MeshBuilder lawn;
    lawn.At(kUp * kLawnHeight).Flat(RectangleOutline(Vec2(kLawnSide)), _palette["grass"]);
    _runtime.Scene().Create("Lawn").Add<MeshRenderer>(MeshRenderer::Setup{.mesh = lawn.Build(), .castsShadows = false});
    _runtime.Scene().Create("Sun").Add<Light>();
}

void MazeDemo::BuildPanel() {
    const Pane screen = BuildBareScreen(_runtime.Scene(), _theme, "Panel", ScreenOrder::Panel);
    const Pane side = screen.Group("Side");
    const Pane card = side.Card("Card", At::Fill(kMargin), _theme.Colors().paper);
    const Pane tabs = card.Group("Tabs", At::TopStrip(kButtonHeight, Sizes::kGap, Sizes::kGap, Sizes::kGap));
    // The list starts below the tab strip: one button height, a gap above and below it, and the
    // lip.
    const Spot belowTabs =
        At::Inset(Sizes::kGap, Sizes::kGap, Sizes::kGap, kButtonHeight + 2 * Sizes::kGap + Sizes::kLip);
    const Spot underTabs =
        At::TopStrip(Sizes::kLip, kButtonHeight + Sizes::kGap + Sizes::kLip / 2, Sizes::kGap, Sizes::kGap);
    const int count = static_cast<int>(_pages.size());
    for (int i = 0; i < count; ++i) {
        const DemoPage& page = _pages[i];
        AddButton(tabs, At::Column(i, count, Sizes::kGap), page.name, page.name, _theme.Colors().orange);
        const Pane buttons = card.Group(page.name + "Buttons");
        // The mark sits in the page's own group, in the same column as its tab, so it shows and
        // hides with the list and marks the open tab without further code.
        buttons.Group("TabMarks", underTabs).Plate("OpenTab", At::Column(i, count, Sizes::kGap), _theme.Colors().ink);
        const Pane rows = buttons.List("List", belowTabs, kButtonColumns).rows;
        for (const DemoAction& action : page.actions) {
            AddButton(rows, At::Row(kButtonHeight), action.name, action.text, _theme.Colors().blue);
        }
        _buttonLists.push_back(&buttons.Object());
    }
    BuildCamera(side.Rectangle());
}

void MazeDemo::BuildCamera(RectTransform& panel) {
    GameObject& eye = _runtime.Scene().Create("Camera");
    // The background has the lawn's colour, so the picture stays green past the edge of the lawn.
    const auto& camera =
        eye.Add<Camera>(Camera::Setup{.farPlane = kLawnSide, .background = _palette["grass"], .isMain = true});
    _framing = &eye.Add<DemoFraming>(camera, panel);
}

void MazeDemo::AddButton(const Pane& parent, const Spot& spot, const std::string& name, std::string text, Color color) {
    const ButtonLook look{.text = std::move(text), .color = color, .textSize = Sizes::kSmallText, .clickSound = false};
    Button& button = parent.Button(name, spot, look).button;
    // The name is captured by value, because the reference may point into a page or a temporary
    // that is gone by the time of the tap.
    button.OnClick().Subscribe(button, [this, name] { Press(name); });
}

void MazeDemo::Press(std::string_view name) {
    // Tabs are searched first and can be pressed from anywhere, but a button is found only on the
    // open page: "Larger" works after "Hexagons" and is an error while "Maze" is open.
    if (const auto page = std::ranges::find(_pages, name, &DemoPage::name); page != _pages.end()) {
        return Open(page - _pages.begin());
    }
    const DemoPage& page = _pages[_openPage];
    const auto action = std::ranges::find(page.actions, name, &DemoAction::name);
    if (action == page.actions.end()) {
        throw FatalError(fmt::format("the page \"{}\" has no button \"{}\"", page.name, name));
    }
    action->run();
}

void MazeDemo::Open(size_t page) {
    _openPage = page;
    for (size_t i = 0; i < _pages.size(); ++i) {
        _pages[i].exhibit.SetActive(i == page);
        _buttonLists[i]->SetActive(i == page);
    }
    _framing->LookAt(_pages[page].exhibit);
}

}  // namespace Tools
