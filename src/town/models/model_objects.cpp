/*
 * Turns meshed models into scene objects, colliders, animated figures and portraits. Show and
 * ShowParts fetch a model from the library, hang its mesh under a parent and, if asked, add a box
 * collider for each solid. BuildFigure relies on ShowParts giving each limb a child of its own,
 * which PoseStride turns by its name and side. Poses are set outright from the clip's progress, so
 * nothing builds up from one frame to the next.
 */
#include "town/models/model_objects.h"

#include <algorithm>
#include <cmath>

#include "engine/physics/box_collider.h"
#include "engine/physics/sphere_collider.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/portrait.h"
#include "game/data/bodies.h"
#include "game/data/layers.h"

namespace Town {
namespace {

// After a run a figure gets its breath back and then keeps still, so that those who only stand about cost nothing.
constexpr float kPantingSeconds = 4;
constexpr float kPantingBreaths = 4;
constexpr float kBreathStretch = 0.035f;
constexpr float kStrideSeconds = 0.48f;
constexpr float kLegSwing = 58;
constexpr float kArmSwing = 65;
constexpr float kRunBounce = 0.14f;
constexpr float kRunLean = 4;
constexpr float kRunTwist = 7;

/// A car's box meets a rounded corner's post a little above its own bottom.
constexpr float kPostWaistAboveBoxBottom = 0.2f;

constexpr PortraitView kPersonView{.yaw = 198, .pitch = 12, .topShare = 0.7f};
constexpr PortraitView kCarView{.yaw = 222, .pitch = 22};
constexpr PortraitView kFrontView{.yaw = 18, .pitch = 24};

void AddColliders(GameObject& object, const Model& model, Solidity solidity) {
    if (solidity == Solidity::LookOnly) return;
    for (const Bounds& solid : model.solids) AddSolid(object, solid);
}

bool HasPart(const Model& model, std::string_view name) {
    return std::ranges::count(model.parts, name, &Model::Part::name) > 0;
}

// One full sine as progress goes from 0 to 1. It is 0 at both ends, so a looping clip joins up
// without a jump.
float Wave(float progress) {
    return std::sin(glm::radians(360 * progress));
}

/// `stride` runs from -1, left foot back, to 1, left foot forward.
void PoseStride(GameObject& body, float stride, float lean) {
    // The absolute value lifts the body twice in each stride: by 0.14 when the legs are furthest
    // apart, and by 0 as they pass each other.
    body.Transform().SetLocalPosition(kUp * kRunBounce * std::abs(stride));
    body.Transform().SetLocalEulerAngles({lean, kRunTwist * stride, 0});
    for (const auto& limb : body.Children()) {
        // The sign of x makes left and right limbs swing against each other. A child centred on x
        // = 0 gets sign 0 and stays still.
        const float side = glm::sign(limb->Transform().LocalPosition().x);
        // Whatever is not called "leg" swings as an arm, against the leg on its own side: at
        // stride 1 and x > 0, a leg turns by 58 degrees and an arm by -65.
        const float swing = limb->Name() == "leg" ? kLegSwing : -kArmSwing;
        limb->Transform().SetLocalRotation(AngleAxis(side * swing * stride, kRight));
    }
}

}  // namespace

GameObject& AddMesh(GameObject& parent, const std::string& name, SharedMesh mesh, Vec3 position) {
    GameObject& object = parent.AddChild(name, position);
    object.Add<MeshRenderer>(MeshRenderer::Setup{.mesh = std::move(mesh)});
    return object;
}

void AddSolid(GameObject& object, const Bounds& box) {
    object.Add<BoxCollider>(BoxCollider::Setup{.size = box.Size(), .center = box.Center()});
}

void AddRoundedCorner(GameObject& parent, const RoundedCorner& round, Vec3 origin) {
    for (const TurnedBox& facet : round.walls) {
        GameObject& wall = parent.AddChild("Round", facet.centre - origin);
        wall.Transform().SetLocalRotation(facet.rotation);
        wall.Add<BoxCollider>(BoxCollider::Setup{.size = facet.size})
            .SetIgnoredLayers(MaskOf(Game::Layers::Car, Game::Layers::Rival));
    }
    // Each is a ball, which a car's upright box always meets at its waist, since the box reaches below it: to a car it
    // is a post. It keeps under the solid's top and inside its corner.
    const float lowest = kPostWaistAboveBoxBottom - Game::Bodies::kCarBoxDepth;
    for (const Post& post : round.posts) {
        // Sinking the centre by the radius keeps the ball's top at or under the solid's top,
        // unless the lower limit lifts it. std::clamp needs that limit to be no higher than 0, so
        // kCarBoxDepth must be at least 0.2.
        const float waist = std::clamp(round.top - post.radius, lowest, 0.0f);
        parent.AddChild("RoundPost", post.centre + kUp * waist - origin)
            .Add<SphereCollider>(SphereCollider::Setup{.radius = post.radius});
    }
}

GameObject& Show(GameObject& parent, ModelLibrary& models, std::string_view name, Solidity solidity) {
    const Model& model = models.Model(name);
    GameObject& object = AddMesh(parent, model.name, model.mesh);
    AddColliders(object, model, solidity);
    return object;
}

GameObject& ShowParts(GameObject& parent, ModelLibrary& models, std::string_view name, Solidity solidity) {
    const Model& model = models.Model(name);
    GameObject& object = AddMesh(parent, model.name, model.body);
    // A part's mesh is relative to its pivot, so placing the child there restores the rest pose.
    for (const Model::Part& part : model.parts) AddMesh(object, part.name, part.mesh, part.pivot);
    AddColliders(object, model, solidity);
    return object;
}

Animator& BuildFigure(GameObject& parent, ModelLibrary& models, std::string_view name) {
    // The poses overwrite the body's own position, rotation and scale. The outer object keeps them
    // apart from wherever the caller moves the figure.
    GameObject& figure = parent.AddChild("Figure");
    GameObject& body = ShowParts(figure, models, name);
    const auto idle = [&body](float progress) {
        PoseStride(body, 0, 0);
        // The breaths fade out: the first peaks at progress 1/16 with a stretch of 0.035 * 15/16,
        // about 0.033, and at progress 1 the scale is back to exactly one.
        body.Transform().SetLocalScale(kOne + kUp * kBreathStretch * (1 - progress) * Wave(kPantingBreaths * progress));
    };
    const auto run = [&body](float progress) { PoseStride(body, Wave(progress), kRunLean); };
    return figure.Add<Animator>(std::vector<Animator::Clip>{
        {.trigger = "idle", .duration = kPantingSeconds, .pose = idle},
        {.trigger = "run", .duration = kStrideSeconds, .loops = true, .pose = run},
    });
}

Sprite PortraitOf(ModelLibrary& models, std::string_view name) {
    const Model& model = models.Model(name);
    const bool isPerson = HasPart(model, "arm"), isCar = HasPart(model, "front_wheel");
    return MakePortrait({{.mesh = model.mesh}}, isPerson ? kPersonView : isCar ? kCarView : kFrontView);
}

}  // namespace Town
