/*
 * Builds the sheets shown for a win and for a loss from one shared layout. BuildResultCard lays
 * out the parts and returns references to those that change, and the two public builders hand
 * these to a WinView or a FailView added to the sheet's own object. In both cases the amount is
 * left blank for the view.
 */
#include "town/screens/result_panels.h"

#include "hud/fail_view.h"
#include "hud/win_view.h"
#include "town/ui/panel.h"

namespace Town {
namespace {

using namespace Game::UI;

constexpr Vec2 kSheetSize{820, 860};

struct ResultLook {
    std::string name;
    Color color;
    std::string icon;
    std::string caption;
};

struct ResultCard {
    Sheet sheet;
    Label& headline;
    Label& amount;
    Button& continueButton;
};

ResultCard BuildResultCard(Scene& scene, const Theme& theme, const DataNode& texts, const ResultLook& look) {
    const Sheet sheet = BuildSheet(scene, theme, look.name, ScreenOrder::Result, kSheetSize.x, kSheetSize.y);
    // The card starts 70 units below the sheet's top and the ribbon is 150 deep, so the ribbon
    // overlaps the card's first 80 units; the icon, 110 down, clears it by 30.
    const Pane card = sheet.pane.Card("Card", At::Inset(30, 0, 30, 70));
    card.Picture(theme.Shapes().Glow(), At::Top({460, 460}, {0, -10}), Mix(look.color, kWhite, 0.3f));
    card.Icon(look.icon, At::Top({230, 230}, {0, 110}));
    card.Icon("sparkles", At::Top({100, 100}, {-210, 200}));
    card.Icon("sparkles", At::Top({80, 80}, {200, 130}));
    card.Text(look.caption, At::TopStrip(60, 370, 40, 40), {.ink = Ink::Soft});
    const Pane well = card.Plate("Amount", At::Top({520, 130}, {0, 436}), theme.Colors().paper);

    const Pane ribbon = sheet.pane.Card("Ribbon", At::TopStrip(150), look.color);
    const ButtonLook proceed{.text = texts["continue"].AsText(), .textSize = 68};
    return {sheet, ribbon.Text("", At::Inset(30, Sizes::kLip, 30, 0), {.size = 100, .ink = Ink::Light}),
            well.Text("", At::Inset(20, 0, 20, 0), {.size = 104}),
            card.Button("Continue", At::Bottom({520, 140}, {0, 50}), proceed).button};
}

}  // namespace

WinView& BuildWinPanel(Scene& scene, const Theme& theme, const DataNode& texts) {
    const ResultCard card =
        BuildResultCard(scene, theme, texts, {"WinPanel", theme.Colors().orange, "collection", texts["won"].AsText()});
    return card.sheet.object.Add<WinView>(
        WinView::Setup{card.sheet.animator, card.amount, card.headline, card.continueButton});
}

FailView& BuildFailPanel(Scene& scene, const Theme& theme, const DataNode& texts) {
    const ResultCard card =
        BuildResultCard(scene, theme, texts, {"FailPanel", theme.Colors().purple, "race", texts["lost"].AsText()});
    // A loss has a fixed title, so it is set here and FailView gets no headline; the win's
    // headline goes to WinView still blank.
    card.headline.SetText(texts["lostTitle"].AsText());
    return card.sheet.object.Add<FailView>(FailView::Setup{card.sheet.animator, card.amount, card.continueButton});
}

}  // namespace Town
