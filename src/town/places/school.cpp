/*
 * Builds the hiring desks and the parking bay on the school's site. BuildSchool reads the places
 * for the pads, adds a child object at one place for each driver, and has BuildDesk furnish it
 * with a podium, the driver on display, a pad and a sign. The desks then go to the School
 * component in the order of `drivers`.
 */
#include "town/places/school.h"

#include "activities/drivers/driver.h"
#include "activities/drivers/driver_hire.h"
#include "activities/drivers/school.h"
#include "game/components/disable_until_intro_completed.h"
#include "hud/action_container.h"
#include "town/models/model_objects.h"
#include "town/screens/world_widgets.h"
#include "town/templates/ground_marks.h"
#include "town/templates/markers.h"

namespace Town {
namespace {

using Game::Drivers::DriverHire;

constexpr float kPodiumHeight = 0.3f;
constexpr Vec3 kEarningSign{0, 3.1f, 0.4f};

// `podium` is an offset from the desk's own origin, and the driver and the sign are placed
// relative to it.
DriverHire& BuildDesk(GameObject& desk, const Workshop& workshop, Vec3 podium, const Template& driver, bool gated) {
    Show(desk, workshop.models, "hire_desk", Solidity::Solid).Transform().SetLocalPosition(podium);
    GameObject& display = workshop.scene.Build(driver, &desk);
    display.Transform().SetLocalPosition(podium + kUp * kPodiumHeight);
    display.Transform().SetLocalEulerAngles({0, 180, 0});

    GameObject& offer = desk.AddChild("Offer");
    // Only the pad and the arrow hang from the offer. The podium, the driver and the sign hang
    // from the desk itself, so this component does not sit above them.
    if (gated) offer.Add<Game::Components::DisableUntilIntroCompleted>();
    const Theme& theme = workshop.theme;
    // The template must carry a Driver component, as the result is dereferenced at once.
    auto& model = *display.Get<Game::Drivers::Driver>();
    // The desks stand too close for a name to grow across on a wide screen: it grows down, on two lines.
    auto& pad = BuildPad(offer, theme, {.caption = driver.name, .captionWraps = true});
    pad.Init(model.Icon(), model.Price(), model.CollectionType());
    return desk.Add<DriverHire>(DriverHire::Setup{
        .destinationArrow = BuildDestinationArrow(offer, workshop.models),
        .driver = model,
        .actionContainer = pad,
        .earningText = BuildWorldLabel(
            desk, theme, {.offset = podium + kEarningSign, .size = {3.6f, 0.9f}, .plate = theme.Colors().glass})});
}

}  // namespace

DrivingSchool BuildSchool(const Workshop& workshop, const DataNode& school, const std::vector<Template>& drivers) {
    GameObject& site = workshop.CreateAtSite("School", school["site"]);
    const std::vector<Vec3> pads = ReadGroundList(school["pads"]);
    // Spare places are allowed. Too few must be refused here, before the loop indexes `pads` by
    // desk.
    if (pads.size() < drivers.size()) school["pads"].Fail("must have a place for each driver");

    std::vector<DriverHire*> desks;
    for (const Template& driver : drivers) {
        // The number of desks built so far is also the index of the next place, and while it is
        // zero the desk is the one left ungated.
        GameObject& desk = site.AddChild(driver.name + " Desk", pads[desks.size()]);
        desks.push_back(&BuildDesk(desk, workshop, ReadGround(school["podiumFromPad"]), driver, !desks.empty()));
    }
    return {site.Add<Game::Drivers::School>(std::move(desks)), BuildBay(site, workshop, school["bay"])};
}

}  // namespace Town
