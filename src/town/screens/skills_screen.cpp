/*
 * Builds the skills screen as a panel with a list, and reads the skills from a file into a config.
 * No row is made here: the SkillsView receives the config, the container and a template whose
 * function turns an object into a row. That function lays out the picture, texts, tick and lock,
 * and adds a SkillItem that refers to all but the tick.
 */
#include "town/screens/skills_screen.h"

#include "progression/skills/skill_item.h"
#include "progression/skills/skills_view.h"
#include "town/screens/list_rows.h"
#include "town/ui/panel.h"

namespace Town {
namespace {

using namespace Game::Skills;
using namespace ListRows;

constexpr float kRowHeight = 180;
constexpr float kMarkSide = 84;

// The name's place in kNames becomes the enum's value, so the list has to keep the order of
// SkillId: "Driving", the second name, gives 1.
SkillId ReadSkillId(const DataNode& node) {
    static constexpr std::string_view kNames[] = {"Running",     "Driving",     "Building",        "Riding",
                                                  "Hiring",      "IdleEarning", "Racing",          "Collecting",
                                                  "MazeSolving", "Playing",     "PlayingMissions", "DistanceMilestones",
                                                  "Fighting",    "Cutting",     "Fishing",         "Swimming",
                                                  "Flying",      "Shooting",    "Surviving",       "GettingRich"};
    return static_cast<SkillId>(node.AsChoice(kNames));
}

SkillsConfig ReadSkills(const DataNode& file, const Theme& theme) {
    SkillsConfig config;
    for (const DataNode& skill : file["skills"].Items()) {
        config.Skills.push_back({.Id = ReadSkillId(skill["id"]),
                                 .Sprite = theme.ReadIcon(skill["icon"]),
                                 .Title = skill["title"].AsText(),
                                 .Description = skill["description"].AsText()});
    }
    return config;
}

/// Veils the row, and covers its tick with a padlock.
GameObject& AddLock(const Pane& face, const Spot& markSpot) {
    const Pane lock = face.Plate("Locked", At::Fill(), face.Colors().well.WithAlpha(0.42f));
    const Pane mark = lock.Group("Mark", markSpot);
    // The negative fill spreads the circle 4 units past the 84-unit mark on each side, to 92,
    // while the padlock is inset to 56.
    mark.Picture(face.Theme().Shapes().Circle(), At::Fill(-4), face.Colors().grey);
    mark.Icon("lock", At::Fill(14));
    return lock.Object();
}

void BuildSkillRow(GameObject& row, const Theme& theme) {
    const Pane face = AddFace(row, theme, kRowHeight);
    const float left = TextIndent(face), right = kMarkSide + 2 * kMargin;
    Image& picture = AddPicture(face);
    Label& title = face.Text("", At::TopStrip(64, 26, left, right), kTitleLook);
    Label& description = face.Text("", At::BottomStrip(50, 28, left, right), kDetailLook);
    const Spot markSpot = At::Right(Vec2(kMarkSide), {kMargin + 6, 0});
    // The tick goes on before the lock, which is made in the Setup below at the same spot and has
    // to cover it.
    AddTick(face, markSpot);
    row.Add<SkillItem>(SkillItem::Setup{
        .lockedObject = AddLock(face, markSpot), .image = picture, .title = title, .description = description});
}

}  // namespace

SkillsView& BuildSkillsScreen(const Workshop& workshop, const DataNode& look) {
    const Theme& theme = workshop.theme;
    const Panel panel = BuildPanel(workshop.scene, theme, "SkillsView", PanelLook::Read(look, theme));
    const ScrollingList list = panel.content.List("List");
    // Scrolling starts switched off; the view gets the same object as its scrollRect.
    list.view.SetEnabled(false);
    // The template's function keeps a reference to the theme, which must therefore outlive the
    // view.
    return panel.AddView<SkillsView>(SkillsView::Setup{
        .animator = panel.animator,
        .skillsConfig = ReadSkills(workshop.assets.Load("progression/skills.json"), theme),
        .itemTemplate = {"Skill", [&theme](GameObject& row) { BuildSkillRow(row, theme); }},
        .container = list.rows.Object(),
        .scrollRect = list.view,
    });
}

}  // namespace Town
