#include "town/places/station.h"

#include <cmath>

#include "progression/collection/collection_mania.h"
#include "progression/collection/environment_collectibles.h"
#include "town/models/model_objects.h"
#include "town/screens/world_widgets.h"
#include "town/templates/markers.h"
#include "town/templates/pickup.h"

namespace Town {
namespace {

using namespace Game::Collection;

constexpr float kPadSize = 3.6f;
/// From the dispenser's foot.
constexpr Vec3 kTimerOffset{0, 1.9f, -2};

/// Hands out landing places that are spread evenly however many are asked for, on a fan that opens away from the
/// dispenser, so that nothing lands inside it or out of sight behind it.
class LandingPlaces {
public:
    explicit LandingPlaces(const DataNode& fan)
        : _centre(fan["centre"].AsVec2()), _radii(fan["radii"].AsVec2()), _degrees(fan["degrees"].AsFloat()) {}

    Vec2 Next() {
        // Steps of two unrelated irrational sizes never bunch up.
        constexpr Vec2 kStride{0.7548777f, 0.5698403f};
        _turn = glm::fract(_turn + kStride);
        const float angle = glm::radians((_turn.x - 0.5f) * _degrees);
        const float radius = std::sqrt(Lerp(_radii.x * _radii.x, _radii.y * _radii.y, _turn.y));
        return _centre + radius * Vec2(std::sin(angle), -std::cos(angle));
    }

private:
    Vec2 _centre, _radii;
    float _degrees;
    Vec2 _turn{0.5f};
};

void LayShower(GameObject& group, ModelLibrary& models, const DataNode& contents, LandingPlaces& places) {
    for (const DataNode& node : contents.Items()) {
        const PickupKind kind{ReadPickupType(node["kind"]), node["amount"].AsPositiveInt()};
        for (int left = node["count"].AsPositiveInt(); left > 0; --left) LayPickup(group, models, kind, places.Next());
    }
}

GameObject& BuildShower(GameObject& station, ModelLibrary& models, const DataNode& file) {
    LandingPlaces places(file["landing"]);
    GameObject& shower = station.AddChild("Shower");
    shower.SetActive(false);
    LayShower(shower, models, file["shower"], places);

    // The introduction visits the station too, and must not hand out coins or gems.
    GameObject& extras = shower.AddChild("FreePlay");
    extras.Add<EnvironmentCollectibles>();
    LayShower(extras, models, file["freePlayShower"], places);
    return shower;
}

}  // namespace

CollectionMania& BuildStation(GameObject& site, const Workshop& workshop) {
    const DataNode file = workshop.assets.Load("progression/station.json");
    GameObject& station = site.AddChild("CollectionStation");

    const Vec3 dispenserPlace = ReadGround(file["dispenser"]);
    Show(station, workshop.models, "station_dispenser", Solidity::Solid).Transform().SetLocalPosition(dispenserPlace);
    Label& timer = BuildWorldLabel(station, workshop.theme,
                                   {.offset = dispenserPlace + kTimerOffset, .plate = workshop.theme.Colors().purple});

    const Vec3 padPlace = ReadGround(file["pad"]);
    auto& pad = BuildPad(station, workshop.theme,
                         {.name = "StationPad", .position = padPlace, .size = kPadSize, .icon = "gift"});
    pad.SetFirstText(file["price"].AsText());

    return station.Add<CollectionMania>(CollectionMania::Setup{
        .destinationArrow = BuildDestinationArrow(station, workshop.models, padPlace),
        .id = file["id"].AsText(),
        .seconds = file["coolDownSeconds"].AsPositiveInt(),
        .actionContainer = pad,
        .timerText = timer,
        .moneysContainer = BuildShower(station, workshop.models, file),
    });
}

}  // namespace Town
