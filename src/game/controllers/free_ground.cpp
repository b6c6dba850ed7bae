#include "game/controllers/free_ground.h"

#include <algorithm>

#include "activities/drivers/driver.h"
#include "engine/core/frame_time.h"
#include "engine/physics/physics_world.h"
#include "game/controllers/i_game_controller.h"
#include "game/data/layers.h"
#include "game/objects/position_points.h"

namespace Game::Controllers {
namespace {

using Bodies::kDriverRadius;
using Bodies::kFeelerHeight;

constexpr float kRingSpacing = 1.5f;
constexpr int kRingCount = 40;
constexpr int kSpotsPerRing = 16;
/// The wanted place itself, then each spot of each ring, from the inside out.
constexpr int kCandidates = 1 + kRingCount * kSpotsPerRing;

Vec3 AtFeelerHeight(Vec3 position) {
    return {position.x, kFeelerHeight, position.z};
}

Vec3 Candidate(Vec3 wanted, int index) {
    if (index == 0) return wanted;
    const int ring = 1 + (index - 1) / kSpotsPerRing, spot = (index - 1) % kSpotsPerRing;
    const Vec3 direction = AngleAxis(360.0f * spot / kSpotsPerRing, kUp) * -kForward;
    return wanted + direction * (kRingSpacing * ring);
}

}  // namespace

void FreeGround::Inject(Container& container) {
    container.Fill(_physics, _gameController, _frameTime);
}

Vec3 FreeGround::Near(Vec3 wanted, float yaw) const {
    Search& search = SearchFor(wanted, yaw);
    for (; search.next < kCandidates; ++search.next) {
        const Vec3 candidate = Candidate(wanted, search.next);
        if (IsFree(candidate, yaw) && (search.next == 0 || IsInReach(wanted, candidate))) return candidate;
    }
    return wanted;
}

FreeGround::Search& FreeGround::SearchFor(Vec3 wanted, float yaw) const {
    if (_searchesFrame != _frameTime->Frame()) {
        _searchesFrame = _frameTime->Frame();
        _searches.clear();
    }
    const auto search =
        std::ranges::find_if(_searches, [&](const Search& each) { return each.wanted == wanted && each.yaw == yaw; });
    return search != _searches.end() ? *search : _searches.emplace_back(Search{wanted, yaw});
}

FreeGround::Place FreeGround::Among(Objects::PositionPoints& points) const {
    // What was restored from a save stands on its point without having taken it.
    while (const Transform* point = points.GetFreePoint()) {
        if (IsFree(point->Position(), point->EulerAngles().y)) return {point->Position(), point->Rotation()};
    }
    const Transform& first = *points.Points().front();
    return {Near(first.Position(), first.EulerAngles().y), first.Rotation()};
}

bool FreeGround::IsFree(Vec3 position, float yaw) const {
    const Quat rotation = AngleAxis(yaw, kUp);
    const Volume room = Volume::Box(AtFeelerHeight(position), {_footprint.x, kFeelerHeight, _footprint.y}, rotation);
    // Whatever stops the player, and the player as well, who must not find a new car or driver on top of them.
    const LayerMask solids = _physics->LayersMetBy(Layers::Player) | MaskOf(Layers::Player);
    if (!_physics->IsFree(room, solids)) return false;

    // Drivers are not solid, so physics does not know of them.
    return std::ranges::none_of(_gameController->Drivers().Items(), [&](const Drivers::Driver* driver) {
        const Vec3 offset = glm::abs(glm::conjugate(rotation) * (driver->Transform().Position() - position));
        return offset.x < _footprint.x / 2 + kDriverRadius && offset.z < _footprint.y / 2 + kDriverRadius;
    });
}

bool FreeGround::IsInReach(Vec3 from, Vec3 to) const {
    const Ray sight{AtFeelerHeight(from), Normalized(to - from)};
    return !_physics->Raycast(sight, glm::distance(from, to), MaskOf(Layers::Default));
}

}  // namespace Game::Controllers
