#include "town/templates/ground_marks.h"

#include <cmath>

#include "engine/render/mesh_renderer.h"
#include "game/data/layers.h"
#include "game/objects/destination_point.h"
#include "game/objects/destination_points.h"
#include "game/objects/parking.h"
#include "hud/info_trigger.h"
#include "town/missions/hint_moment.h"
#include "town/models/mesh_builder.h"
#include "town/screens/world_widgets.h"
#include "town/templates/markers.h"

namespace Town {
namespace {

constexpr float kFloorHeight = 0.035f;
constexpr float kPaintHeight = 0.05f;
constexpr float kLineWidth = 0.25f;

constexpr float kChevronHeight = 0.08f;
constexpr float kChevronSpacing = 8;
/// As wide as a whole junction, so that a corner can't be missed by cutting it.
constexpr Vec2 kCornerZone{2 * kStreetHalfWidth + 2};
constexpr Vec2 kGoalZone{4};
/// How far along the road a route first meets it. Square across to the road would be the way into the side of a
/// bay's forecourt, and a car standing along the road would not even start for it.
constexpr float kPullOutMetres = 14;
/// Across the whole road and short along it, so that it is out of reach of the bay, and clear of the corner ahead: a
/// car already standing in the next zone when the arrow moves on would never be seen to reach it.
constexpr Vec2 kPullOutZone{2 * kStreetHalfWidth + 2, 4};
/// Where the road that a route turns into at a corner leaves the junction: just beyond the corner's zone.
constexpr float kTurnedInMetres = kCornerZone.x / 2 + kPullOutZone.y / 2;
/// Along the road, from where a car can make for a goal beside it without cutting through the lot before.
constexpr float kInSightOfTheGoal = 4 * kTurnedInMetres;

void AddPaint(GameObject& object, MeshBuilder& paint) {
    object.Add<MeshRenderer>(MeshRenderer::Setup{.mesh = paint.Build(), .castsShadows = false});
}

void PaintChevrons(GameObject& leg, ModelLibrary& models, Vec3 from, Vec3 to) {
    const int count = static_cast<int>(std::round(glm::distance(from, to) / kChevronSpacing));
    if (count == 0) return;
    MeshBuilder paint;
    for (int i = 0; i < count; ++i) {
        const Vec3 position = Lerp(from, to, (i + 0.5f) / count) + kUp * kChevronHeight;
        paint.At(Compose(position, LookRotation(to - from))).Append(*models.Mesh("route_chevron"));
    }
    AddPaint(leg, paint);
}

}  // namespace

void PaintBay(GameObject& object, const Workshop& workshop, Vec2 size, std::string_view color, std::string text) {
    const Color lineColor = workshop.models.Palette()["white"];
    MeshBuilder paint;
    paint.At({0, kFloorHeight, 0}).Flat(RectangleOutline(size), workshop.models.Palette()[color]);
    for (const float side : {-0.5f, 0.5f}) {
        paint.At({side * size.x, kPaintHeight, 0}).Flat(RectangleOutline({kLineWidth, size.y + kLineWidth}), lineColor);
        paint.At({0, kPaintHeight, side * size.y}).Flat(RectangleOutline({size.x, kLineWidth}), lineColor);
    }
    AddPaint(object.AddChild("Lines"), paint);
    BuildGroundText(object, workshop.theme, std::move(text), lineColor, std::min(size.x, size.y));
}

Game::Objects::Parking& BuildBay(GameObject& parent, const Workshop& workshop, const DataNode& bay) {
    GameObject& object = parent.AddChild("Bay", ReadGround(bay["at"]));
    object.Transform().SetEulerAngles({0, bay["heading"].AsFloat(), 0});
    const Vec2 size = bay["size"].AsVec2();
    PaintBay(object, workshop, size, "bay", "P");
    auto& parking = object.Add<Game::Objects::Parking>(BuildDestinationArrow(object, workshop.models));
    // The zone fills the lines, so that a car which is let go as its nose crosses them rolls on inside it and does not
    // run out of the far side before it stops.
    AddZone(object, Game::Layers::Zone, size);
    return parking;
}

Game::Objects::DestinationPoints& BuildRoute(GameObject& parent, const Workshop& workshop, Vec3 from, Vec3 to) {
    GameObject& route = parent.AddChild("Route");
    route.SetActive(false);
    std::vector<Vec3> stops = workshop.layout.Route(from, to);
    const float room = stops.size() > 1 ? glm::distance(stops[0], stops[1]) - (kCornerZone.y + kPullOutZone.y) / 2 : 0;
    const bool pullsOut = room > kPullOutZone.y;
    if (pullsOut) {
        stops[0] += Normalized(stops[1] - stops[0]) * std::min(kPullOutMetres, room);
        stops.insert(stops.begin(), from);
    }
    // Stops just past a corner, whose zones lie across the road as the pull-out's does.
    std::vector<bool> turnedIn(stops.size(), false);
    // A car comes into a corner's zone well short of the junction, where the lot on the inside of the turn still
    // stands between it and any stop far down the next road. So the route first leads into the road that it turns
    // into, and only from there on to the next stop.
    for (std::size_t corner = stops.size() - 2; corner > (pullsOut ? 1u : 0u) && corner + 1 < stops.size(); --corner) {
        if (glm::distance(stops[corner], stops[corner + 1]) <= 2 * kTurnedInMetres) continue;
        const Vec3 inTheRoad = stops[corner] + Normalized(stops[corner + 1] - stops[corner]) * kTurnedInMetres;
        stops.insert(stops.begin() + static_cast<std::ptrdiff_t>(corner) + 1, inTheRoad);
        turnedIn.insert(turnedIn.begin() + static_cast<std::ptrdiff_t>(corner) + 1, true);
    }
    stops.push_back(to);
    turnedIn.push_back(false);

    std::vector<Game::Objects::DestinationPoint*> points;
    for (std::size_t i = 1; i < stops.size(); ++i) {
        PaintChevrons(route.AddChild("Chevrons"), workshop.models, stops[i - 1], stops[i]);
        // The place where the route leaves the road is in sight of the goal, so it needs no marker of its own, unless
        // it lies far down the road from the stop before, from where the straight way to the goal would cut through
        // the lots along the road.
        const bool isLeaving = i + 2 == stops.size();
        if (isLeaving && glm::distance(stops[i - 1], stops[i]) <= kInSightOfTheGoal) continue;
        GameObject& point = route.AddChild("Point", stops[i]);
        points.push_back(&point.Add<Game::Objects::DestinationPoint>(BuildDestinationArrow(point, workshop.models)));
        if (isLeaving) {
            point.Transform().SetRotation(LookRotation(stops[i] - stops[i - 1]));
            AddZone(point, Game::Layers::Zone, kPullOutZone);
        } else if ((pullsOut && i == 1) || turnedIn[i]) {
            point.Transform().SetRotation(LookRotation(stops[i + 1] - stops[i]));
            AddZone(point, Game::Layers::Zone, kPullOutZone);
        } else {
            AddZone(point, Game::Layers::Zone, i + 1 == stops.size() ? kGoalZone : kCornerZone);
        }
    }
    return route.Add<Game::Objects::DestinationPoints>(std::move(points));
}

void BuildHints(GameObject& parent, const Workshop& workshop, const DataNode& hints) {
    for (const DataNode& hint : hints.Items()) {
        GameObject& zone = parent.AddChild("Hint");
        zone.Transform().SetPosition(workshop.ReadPlace(hint));
        AddZone(zone, Game::Layers::Zone, hint["size"].AsVec2());
        zone.Add<Game::Triggers::InfoTrigger>(hint["text"].AsText());
        if (const auto when = hint.Find("when")) zone.Add<HintMoment>(HintMoment::Read(*when));
    }
}

}  // namespace Town
