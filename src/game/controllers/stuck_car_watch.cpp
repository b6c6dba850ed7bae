/*
 * Decides when to offer a way out, from how long the stick is pushed and how far the car travels
 * meanwhile, and moves the car when the offer is taken. Watch starts a check on every frame and
 * Stop ends it. Check measures one push at a time and passes a long one to Judge, which shows the
 * button and starts its countdown. Rescue runs from the click.
 */
#include "game/controllers/stuck_car_watch.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/scene.h"
#include "game/components/joystick.h"
#include "game/data/layers.h"
#include "game/objects/car.h"
#include "hud/game_ui.h"
#include "hud/ui_button.h"

namespace Game::Controllers {
namespace {

constexpr double kStuckAfterSeconds = 1;
constexpr float kStuckBelowDistance = 0.1f;
constexpr double kHomeButtonSeconds = 10;

constexpr float kRescueDistance = 5;
constexpr float kProbeHeight = 100;
constexpr float kProbeLength = 150;
constexpr Vec3 kLastResortRotation{0, 180, 0};

}  // namespace

void StuckCarWatch::Inject(Container& container) {
    container.Fill(_gameUI, _joystick, _scene, _physics);
}

void StuckCarWatch::Initialize() {
    _gameUI->HomeButton().OnClick().Subscribe(_lifetime, [this] { Rescue(); });
}

void StuckCarWatch::Watch(Objects::Car& car) {
    _car = &car;
    _carStuckCheckingDisposable = _scene->Timers().EveryFrame().Subscribe(_lifetime, [this] { Check(); });
}

void StuckCarWatch::Stop() {
    _carStuckCheckingDisposable.Dispose();
    _car = nullptr;
    _isInput = false;
    HideHomeButton();
}

void StuckCarWatch::Check() {
    if (!_car || !_car->IsDriving()) return;
    const Vec3 position = _car->Transform().Position();
    const bool pushed = _joystick->IsPushed();
    if (pushed && !_isInput) {
        _isInput = true;
        _inputStartTime = _scene->Time().Now();
        _inputStartPosition = position;
        _carDistance = 0;
    }
    if (!_isInput) return;

    // Steps are summed frame by frame, so a car that rocks counts as moving: 0.06 out and 0.06
    // back make 0.12, above the 0.1 limit.
    _carDistance += glm::distance(position, _inputStartPosition);
    _inputStartPosition = position;
    if (_inputStartTime > 0 && _scene->Time().Now() - _inputStartTime > kStuckAfterSeconds) Judge();
    _isInput = pushed;
}

void StuckCarWatch::Judge() {
    UI::UIButton& button = _gameUI->HomeButton();
    // A further long push first takes a shown button down; the next frame then judges by distance
    // and may offer it anew.
    if (button.Object().IsActiveSelf()) return button.SetActive(false);
    if (_carDistance >= kStuckBelowDistance) return;
    _inputStartTime = 0;
    button.SetActive(true);
    _hideHomeButtonDisposable.Dispose();
    _hideHomeButtonDisposable =
        _scene->Timers().Timer(kHomeButtonSeconds).Subscribe(_lifetime, [this] { HideHomeButton(); });
}

void StuckCarWatch::HideHomeButton() {
    _gameUI->HomeButton().SetActive(false);
    _hideHomeButtonDisposable.Dispose();
}

void StuckCarWatch::Rescue() {
    HideHomeButton();
    if (!_car) return;
    const Vec3 above = _car->Transform().Position() + kUp * kProbeHeight;
    for (const Vec3 direction : {-kRight, kRight, kForward, -kForward}) {
        const Vec3 probe = above + direction * kRescueDistance;
        // The ray starts 100 above the car and so reaches 50 below it. A roof met before the road
        // rules this side out.
        const std::optional<RaycastHit> hit = _physics->Raycast({probe, -kUp}, kProbeLength);
        if (hit && hit->collider->Object().Layer() == Layers::Driveable) return _car->SetPosition(probe);
    }
    _car->SetPosition(above + kRight * kRescueDistance, kLastResortRotation);
}

}  // namespace Game::Controllers
