/*
 * Equips objects with the two things that mark a place: a hidden arrow on a child of its own, and
 * a trigger box on the object itself. Both functions return the component that the caller goes on
 * to wire up.
 */
#include "town/templates/markers.h"

#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/objects/destination_arrow.h"

namespace Town {
namespace {

constexpr float kArrowHeight = 1.7f;
/// The arrow's face is flat, so it leans back towards the cameras.
constexpr float kArrowLean = 35;
constexpr MeshRenderer::Hover kArrowHover{.spinDegreesPerSecond = 0, .bobMetres = 0.35f, .bobSeconds = 0.9f};
constexpr float kZoneHeight = 3;

}  // namespace

Game::Objects::DestinationArrow& BuildDestinationArrow(GameObject& parent, ModelLibrary& models, Vec3 ground) {
    GameObject& arrow = parent.AddChild("DestinationArrow", ground + kUp * kArrowHeight);
    arrow.Transform().SetEulerAngles({kArrowLean, 0, 0});
    arrow.SetActive(false);
    auto& renderer = arrow.Add<MeshRenderer>(
        MeshRenderer::Setup{.mesh = models.Mesh("marker_arrow"), .castsShadows = false, .hover = kArrowHover});
    return arrow.Add<Game::Objects::DestinationArrow>(renderer);
}

// Overwrites the layer and tag of `object`, so one that needs another layer must give its zone a
// child, as the drivers do.
Collider& AddZone(GameObject& object, Layer layer, Vec2 size, std::string_view tag) {
    object.SetLayer(layer);
    object.SetTag(tag);
    // Raised by half its height, so the box spans 0 to 3 m above the object's origin.
    return object.Add<BoxCollider>(BoxCollider::Setup{
        .size = {size.x, kZoneHeight, size.y}, .center = {0, kZoneHeight / 2, 0}, .isTrigger = true});
}

}  // namespace Town
