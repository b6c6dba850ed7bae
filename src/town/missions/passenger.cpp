/*
 * Plays a fare's passenger as a chain of tweens on one transform, each stage starting when the one
 * before completes. GetIn runs to the door, then hops into the bay while shrinking to nothing;
 * GetOut does the reverse at the other stop and grows the figure back.
 */
#include "town/missions/passenger.h"

#include "engine/tween/animator.h"
#include "engine/tween/tweener.h"
#include "game/objects/player.h"
#include "hud/info_view.h"

namespace Town {
namespace {

using Game::Objects::Player;

constexpr float kDoorFromBay = 1.4f;
constexpr float kHopHeight = 0.9f;
/// After this long the passenger is back at the pick-up, for a fare that can be had again.
constexpr float kLingerSeconds = 12;

// A point 1.4 from the bay towards the waiting place: bay (0,0,0) and waiting place (3,0,0) give
// (1.4,0,0). The two must differ, or there is no direction to take.
Vec3 DoorAt(const Passenger::Stop& stop) {
    return stop.bay + Normalized(stop.waitingPlace - stop.bay) * kDoorFromBay;
}

}  // namespace

void Passenger::Inject(Container& container) {
    container.Fill(_infoView);
}

void Passenger::Wait() {
    // Without this, a run or hop still under way would go on moving the passenger after the reset.
    Tweens().Kill(Transform());
    Transform().SetPose(_pickup.waitingPlace, LookRotation(_pickup.bay - _pickup.waitingPlace));
    Transform().SetLocalScale(kOne);
    _figure.SetTrigger(Player::Idle);
}

void Passenger::GetIn() {
    Wait();
    RunTo(DoorAt(_pickup), [this] {
        Tweens().Jump(Transform(), _pickup.bay, kHopHeight, kHopSeconds).SetEase(Ease::Linear);
        Tweens().Scale(Transform(), kZero, kHopSeconds).SetEase(Ease::InQuad).OnComplete([this] {
            _infoView->SetText(_aboard);
        });
    });
}

void Passenger::GetOut() {
    Transform().SetPose(_dropOff.bay, LookRotation(_dropOff.waitingPlace - _dropOff.bay));
    Tweens().Scale(Transform(), kOne, kHopSeconds);
    Tweens().Jump(Transform(), DoorAt(_dropOff), kHopHeight, kHopSeconds).SetEase(Ease::Linear).OnComplete([this] {
        RunTo(_dropOff.waitingPlace, [this] {
            Transform().SetRotation(LookRotation(_dropOff.bay - _dropOff.waitingPlace));
            // An empty tween serves as the timer. It runs on this transform, so the Kill in Wait
            // also ends it if a new fare begins first.
            Tweens().Progress(Transform(), kLingerSeconds, [](float) {}).OnComplete([this] { Wait(); });
        });
    });
}

void Passenger::RunTo(Vec3 place, std::function<void()> onArrival) {
    _figure.SetTrigger(Player::Run);
    Tweens().Move(Transform(), place, kRunSeconds).SetEase(Ease::Linear).OnComplete([this, onArrival] {
        _figure.SetTrigger(Player::Idle);
        onArrival();
    });
}

}  // namespace Town
