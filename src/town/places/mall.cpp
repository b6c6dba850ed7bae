#include "town/places/mall.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/physics/collider.h"
#include "game/components/disable_component_until_intro_completed.h"
#include "game/data/layers.h"
#include "game/data/tags.h"
#include "game/objects/car_buying_container.h"
#include "game/objects/car_mall.h"
#include "hud/action_container.h"
#include "town/models/model_objects.h"
#include "town/screens/world_widgets.h"
#include "town/templates/ground_marks.h"
#include "town/templates/markers.h"

namespace Town {
namespace {

using Game::Objects::CarBuyingContainer;

constexpr float kStandHeight = 0.3f;
constexpr float kClosestStands = 5.3f;
/// Turned to show the player a front and a side.
constexpr Vec3 kDisplayAngles{0, 145, 0};
constexpr float kKilometresPerHour = 3.6f;
/// Just room for the longest name, so that one growing out at a row's end keeps clear of the screen's side.
constexpr float kNameWidth = 480;

CarBuyingContainer& BuildStand(GameObject& stand, const Workshop& workshop, const DataNode& mall, CarDesign design,
                               float nameLeans) {
    const Vec3 display = ReadGround(mall["displayFromPad"]);
    GameObject& turntable = stand.AddChild("Turntable", display + kUp * kStandHeight);
    Show(turntable, workshop.models, "car_stand", Solidity::Solid).Transform().SetLocalPosition(-kUp * kStandHeight);
    design.forShow = true;
    workshop.scene.Build(CarTemplate(workshop, design), &turntable).Transform().SetLocalEulerAngles(kDisplayAngles);

    const float topSpeed = design.tuning.handling.MaxSpeed * kKilometresPerHour;
    BuildWorldLabel(stand, workshop.theme,
                    {.text = fmt::format("{:.0f} {}", topSpeed, mall["speedUnit"].AsText()),
                     .offset = display + mall["speedSign"].AsVec3(),
                     .size = {3.2f, 0.9f},
                     .plate = workshop.theme.Colors().glass});
    auto& pad =
        BuildPad(stand, workshop.theme,
                 {.caption = design.name, .captionGrowth = {nameLeans, 1}, .captionWidth = kNameWidth, .icon = "key"});
    return stand.Add<CarBuyingContainer>(BuildDestinationArrow(stand, workshop.models), pad);
}

std::size_t ColumnsOf(const DataNode& mall, std::size_t count) {
    const auto rows = static_cast<std::size_t>(mall["rows"].AsPositiveInt());
    return std::max(static_cast<std::size_t>(mall["columns"].AsPositiveInt()), (count + rows - 1) / rows);
}

/// The rows from the front, each filled from the west, so that the cheapest cars stand nearest the street. More cars
/// than the rows have room for lengthen every row to the east.
std::vector<Vec3> LayPads(const DataNode& mall, std::size_t count) {
    const Vec3 first = ReadGround(mall["firstPad"]);
    const std::size_t columns = ColumnsOf(mall, count);
    const Vec2 spacing = mall["padSpacing"].AsVec2();
    if (glm::any(glm::lessThan(spacing, Vec2(kClosestStands)))) {
        mall["padSpacing"].Fail("leaves too little room for a stand for each car");
    }
    std::vector<Vec3> pads;
    for (std::size_t i = 0; i < count; ++i) {
        const Vec2 step = Vec2(i % columns, i / columns) * spacing;
        pads.push_back(first + Vec3(step.x, 0, step.y));
    }
    return pads;
}

void BuildSellZone(GameObject& site, const Workshop& workshop, const DataNode& sell) {
    GameObject& zone = site.AddChild("SellZone", ReadGround(sell["at"]));
    PaintBay(zone, workshop, sell["size"].AsVec2(), "orange", sell["text"].AsText());
    AddZone(zone, Game::Layers::Zone, sell["zone"].AsVec2(), Game::Tags::SellTrigger);
}

}  // namespace

Mall BuildCarMall(const Workshop& workshop, const DataNode& mall, const std::vector<CarDesign>& designs) {
    GameObject& site = workshop.CreateAtSite("CarMall", mall["site"]);
    const std::vector<Vec3> pads = LayPads(mall, designs.size());

    // On a wide screen a row's names grow wider than the stands are apart: those at the row's ends grow outwards.
    const std::size_t columns = ColumnsOf(mall, designs.size());
    const auto leanOf = [columns](std::size_t column) {
        if (column == 0) return -1.0f;
        return column + 1 == columns ? 1.0f : 0.0f;
    };
    std::vector<CarBuyingContainer*> stands;
    for (const CarDesign& design : designs) {
        GameObject& stand = site.AddChild(design.name + " Stand", pads[stands.size()]);
        stands.push_back(&BuildStand(stand, workshop, mall, design, leanOf(stands.size() % columns)));
        // A dearer car would leave nothing for the house.
        if (stands.size() == 1) continue;
        stand.Add<Game::Components::DisableComponentUntilIntroCompleted>(
            &stand.GetInChildren<Game::UI::ActionContainer>()->Collider());
    }

    std::vector<Game::Objects::Parking*> bays;
    for (const DataNode& bay : ReadSome(mall["bays"])) bays.push_back(&BuildBay(site, workshop, bay));
    BuildSellZone(site, workshop, mall["sell"]);
    return {site.Add<Game::Objects::CarMall>(std::move(bays)), *stands.front()};
}

}  // namespace Town
