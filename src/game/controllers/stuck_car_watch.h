#pragma once

#include "engine/core/math.h"
#include "engine/di/container.h"
#include "engine/reactive/subscription.h"
#include "game/forward.h"

namespace Engine {
class PhysicsWorld;
}

namespace Game::Controllers {

/// Offers the HUD's Home button when the player pushes the stick and their car does not move, and lifts the car
/// onto nearby open ground when it is tapped.
class StuckCarWatch {
public:
    void Inject(Container& container);
    void Initialize();

    void Watch(Objects::Car& car);
    /// Also takes the button away: there is no car to rescue any more.
    void Stop();

private:
    void Check();
    void Judge();
    void HideHomeButton();
    void Rescue();

    UI::GameUI* _gameUI = nullptr;
    Joystick* _joystick = nullptr;
    Scene* _scene = nullptr;
    PhysicsWorld* _physics = nullptr;
    Lifetime _lifetime;
    Handle<Objects::Car> _car;

    /// The stick is being pushed.
    bool _isInput = false;
    /// When the push began; 0 once it needs no further test.
    double _inputStartTime = 0;
    /// Where the car was in the previous frame of the push.
    Vec3 _inputStartPosition = kZero;
    float _carDistance = 0;
    Subscription _carStuckCheckingDisposable;
    Subscription _hideHomeButtonDisposable;
};

}  // namespace Game::Controllers
