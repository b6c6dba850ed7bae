/*
 * Builds pick-ups, each a trigger sphere with a collection object, whose visible parts hang under
 * a child called "Look". The recipe works in a fixed order, because each step needs the one
 * before: the look, the animator that pops it, the feedback that starts the animator, and last the
 * collection object that receives the animator, zone and feedback. When the feedback plays, it
 * wakes the animator and fires the sparks, then puts the animator back to sleep.
 */
#include "town/templates/pickup.h"

#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/animator.h"
#include "engine/tween/ease.h"
#include "engine/tween/feedback_player.h"
#include "engine/ui/sprites.h"
#include "game/data/layers.h"
#include "progression/collection/collection_object.h"

namespace Town {
namespace {

using Game::Collection::CollectionObject;

/// Wide enough to catch from a passing car, yet a walker in a maze can't reach through a hedge.
constexpr float kZoneRadius = 1.3f;
// The height of the sphere's centre. With a radius of 1.3 it reaches 2.1 m up, but at ground level
// it is only about 1.02 m wide from the middle.
constexpr float kZoneHeight = 0.8f;
constexpr float kHoverHeight = 0.35f;
/// Leaning back shows the face, rather than the rim, to a camera that looks down.
constexpr float kLeanDegrees = 35;
constexpr MeshRenderer::Hover kHover{.spinDegreesPerSecond = 110, .bobMetres = 0.12f, .bobSeconds = 1.8f};

constexpr std::string_view kPopTrigger = "pop";
constexpr float kPopSeconds = 0.38f;
// Must stay longer than kPopSeconds: the animator is switched off at this moment, and a pop cut
// short would leave the look hanging half shrunk in the air.
constexpr float kFeedbackSeconds = 0.6f;
constexpr float kPopRise = 2.6f;
constexpr float kPopSwell = 0.5f;

// Names a palette colour that serves both the sparks and a treasure's pool of light. Types without
// a case of their own get yellow.
std::string_view SparkColorOf(CollectionType type) {
    switch (type) {
        case CollectionType::Cash:
            return "green";
        case CollectionType::Gem:
            return "sky";
        case CollectionType::Heart:
            return "pink";
        case CollectionType::Energy:
            return "orange";
        default:
            return "yellow";
    }
}

void AddModel(GameObject& look, const SharedMesh& mesh, float scale) {
    // Puts the lowest point of the upright mesh at the hover height, wherever its origin is and
    // whatever the scale. With a lowest point of -0.5 and a scale of 2, the model is raised by
    // 0.35 + 1 = 1.35.
    GameObject& model = look.AddChild("Model", kUp * (kHoverHeight - mesh->bounds.min.y * scale));
    model.Transform().SetLocalScale(Vec3(scale));
    model.Transform().SetLocalEulerAngles({kLeanDegrees, 0, 0});
    model.Add<MeshRenderer>(MeshRenderer::Setup{.mesh = mesh, .hover = kHover});
}

void AddPoolOfLight(GameObject& look, Color color) {
    // Under the look rather than the pick-up, so that it leaps, shrinks and vanishes together with
    // the model. It is turned by 90 degrees to lie flat, a little above the ground.
    GameObject& pool = look.AddChild("Light", kUp * 0.2f);
    pool.Transform().SetLocalEulerAngles({90, 0, 0});
    pool.Add<SpriteRenderer>(SpriteRenderer::Setup{
        .sprite = look.Scene().Services().Resolve<Sprites>().Glow(), .size = Vec2(5), .tint = color});
}

/// Leaps, swells and shrinks to nothing. It only runs while it pops, so a pick-up at rest costs a frame nothing.
Animator& AddPop(GameObject& look) {
    const auto pose = [&look](float t) {
        look.Transform().SetLocalPosition(kUp * (kPopRise * Evaluate(Ease::OutQuad, t)));
        // The first factor swells and the second shrinks to nothing. At t = 0 the scale is 1, at
        // 0.5 it is 2 * 0.75 = 1.5, which is close to the peak, and at 1 it is 0.
        look.Transform().SetLocalScale(Vec3((1 + 4 * kPopSwell * t) * (1 - t * t)));
        look.SetActive(t < 1);
    };
    // On the look's parent, because the pose switches the look itself off at the end. The rest
    // clip applies the pose at 0, which brings the look back to its place, full size and visible.
    auto& animator = look.Parent()->Add<Animator>(std::vector<Animator::Clip>{
        {.trigger = "rest", .pose = [pose](float) { pose(0); }},
        {.trigger = std::string(kPopTrigger), .duration = kPopSeconds, .pose = pose},
    });
    animator.SetEnabled(false);
    return animator;
}

FeedbackPlayer& AddCollectFeedback(GameObject& pickup, Animator& pop, Color color) {
    auto& sparks = pickup.AddChild("Sparks", kUp)
                       .Add<ParticleSystem>(ParticleSystem::Setup{
                           .look = ParticleSystem::Look::Confetti,
                           .colors = {color, color, kWhite},
                           .burst = 12,
                           .seconds = {0.35f, 0.6f},
                           .speed = {5, 9},
                           .size = {0.25f, 0.45f},
                           .spreadDegrees = 80,
                           .gravity = 8,
                           .drag = 3,
                       });
    const auto start = [&pop, &sparks] {
        pop.SetEnabled(true);
        pop.SetTrigger(kPopTrigger);
        sparks.Play();
    };
    const auto rest = [&pop] { pop.SetEnabled(false); };
    return pickup.Add<FeedbackPlayer>(kFeedbackSeconds,
                                      std::vector<FeedbackPlayer::Cue>{{0, start}, {kFeedbackSeconds, rest}});
}

Template PickupTemplate(ModelLibrary& models, const PickupKind& kind) {
    const SharedMesh mesh = models.Mesh("pickup_" + std::string(SpriteNameOf(kind.type)));
    const Color color = models.Palette()[SparkColorOf(kind.type)];
    // Copies the mesh, the colour and the kind, so the template does not depend on the caller's
    // `kind` staying alive.
    const auto recipe = [=](GameObject& pickup) {
        GameObject& look = pickup.AddChild("Look");
        AddModel(look, mesh, kind.scale);
        if (kind.availableOnce) AddPoolOfLight(look, color);
        Animator& pop = AddPop(look);
        FeedbackPlayer& feedback = AddCollectFeedback(pickup, pop, color);

        pickup.SetLayer(Game::Layers::Zone);
        // On the pick-up itself, so neither the model's scale nor the pop changes the zone.
        auto& zone = pickup.Add<SphereCollider>(
            SphereCollider::Setup{.radius = kZoneRadius, .center = kUp * kZoneHeight, .isTrigger = true});
        pickup.Add<CollectionObject>(CollectionObject::Setup{.type = kind.type,
                                                             .amount = kind.amount,
                                                             .animator = &pop,
                                                             .collider = zone,
                                                             .collectPlayer = &feedback,
                                                             .availableOnce = kind.availableOnce});
    };
    // The name comes from the type alone, so pick-ups of one type share it even if their amounts
    // differ.
    return {std::string(NameOf(kind.type)), recipe};
}

}  // namespace

CollectionType ReadPickupType(const DataNode& node) {
    const CollectionType type = Game::Collection::ReadCollectionType(node);
    if (type == CollectionType::Car || type == CollectionType::Driver) node.Fail("can't be a pick-up");
    return type;
}

GameObject& LayPickup(GameObject& parent, ModelLibrary& models, const PickupKind& kind, Vec2 place) {
    GameObject& pickup = parent.Scene().Build(PickupTemplate(models, kind), &parent);
    // The recipe leaves the root's position alone, so the place is set after building. The second
    // coordinate of `place` becomes z.
    pickup.Transform().SetLocalPosition({place.x, 0, place.y});
    return pickup;
}

}  // namespace Town
