#include "engine/physics/character_controller.h"

#include <cmath>

#include "engine/physics/physics_world.h"
#include "engine/scene/game_object.h"

namespace Engine {
namespace {

/// The gap kept from a wall, so that rounding does not put the capsule back in it.
constexpr float kSkin = 0.002f;
constexpr int kMaxPushes = 4;
constexpr float kSearchStep = 0.25f;
constexpr float kSearchReach = 40;
constexpr int kSearchDirections = 16;

}  // namespace

void CharacterController::Move(Vec3 motion) {
    if (!IsRunning()) return;
    Vec3 feet = Transform().Position();
    if (_wasPlaced) feet = NearestFreePlace(feet);
    // No stride is long enough to carry the capsule's axis into a wall, however thin.
    const int strides = static_cast<int>(std::ceil(glm::length(motion) / (_setup.radius / 2)));
    for (int i = 0; i < strides; ++i) feet = SlideFree(feet + motion / static_cast<float>(strides)).value_or(feet);
    Transform().SetPosition(feet);
    // A car may have been parked on top of us, so a move that got nowhere asks for the way out next time.
    _wasPlaced = strides > 0 && PushAt(feet).has_value();
}

void CharacterController::OnEnable() {
    Collider::OnEnable();
    _wasPlaced = true;
}

void CharacterController::OnMoved(MovedBy mover) {
    Collider::OnMoved(mover);
    _wasPlaced = true;
}

void CharacterController::FixedUpdate() {
    if (_wasPlaced) Move(kZero);
}

Volume CharacterController::LocalVolume(Vec3) const {
    const float middle = _setup.height / 2;
    return {.center = kUp * middle, .halfSize = kUp * (middle - _setup.radius), .radius = _setup.radius};
}

std::optional<Vec3> CharacterController::PushAt(Vec3 feet) const {
    Volume capsule = LocalVolume(kOne);
    capsule.center += feet;
    std::optional<Vec3> deepest;
    for (const Collider* solid : World()->SolidsIn(capsule, World()->LayersMetBy(Object().Layer()))) {
        const Volume obstacle = solid->WorldVolume();
        if (solid == this || obstacle.WorldBounds().max.y <= feet.y + _setup.stepHeight) continue;
        const Vec3 offset = capsule.OffsetFrom(obstacle);
        const Vec3 level(offset.x, 0, offset.z);
        const float reach = capsule.radius + obstacle.radius;
        const float clearance = std::sqrt(std::max(reach * reach - offset.y * offset.y, 0.0f));
        const Vec3 push = Normalized(level) * (clearance + kSkin - glm::length(level));
        if (!deepest || glm::length(push) > glm::length(*deepest)) deepest = push;
    }
    return deepest;
}

std::optional<Vec3> CharacterController::SlideFree(Vec3 feet) const {
    for (int i = 0; i <= kMaxPushes; ++i) {
        const std::optional<Vec3> push = PushAt(feet);
        if (!push) return feet;
        feet += *push;
    }
    return std::nullopt;
}

Vec3 CharacterController::NearestFreePlace(Vec3 feet) const {
    if (const std::optional<Vec3> beside = SlideFree(feet)) return *beside;
    for (float distance = kSearchStep; distance < kSearchReach; distance += kSearchStep) {
        for (int i = 0; i < kSearchDirections; ++i) {
            // South first: that is the side the cameras see.
            const Vec3 place = feet - AngleAxis(360.0f * i / kSearchDirections, kUp) * kForward * distance;
            if (!PushAt(place)) return place;
        }
    }
    return feet;
}

}  // namespace Engine
