#pragma once

#include <string>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

/// A taxi passenger, who is seen to run to the car and to leave it again at the other end. Once aboard, they say
/// where they are going, since the arrow alone doesn't tell a newcomer that the fare has begun.
class Passenger final : public Component {
public:
    /// One end of the fare, in the world.
    struct Stop {
        Vec3 waitingPlace;
        Vec3 bay;
    };

    static constexpr float kRunSeconds = 0.7f;
    static constexpr float kHopSeconds = 0.35f;

    Passenger(Animator& figure, Stop pickup, Stop dropOff, std::string aboard)
        : _figure(figure), _pickup(pickup), _dropOff(dropOff), _aboard(std::move(aboard)) {}

    /// Each takes a run and a hop.
    void GetIn();
    void GetOut();

private:
    void Inject(Container& container) override;
    void OnEnable() override { Wait(); }
    void Wait();
    void RunTo(Vec3 place, std::function<void()> onArrival);

    Animator& _figure;
    Stop _pickup, _dropOff;
    std::string _aboard;
    Game::UI::InfoView* _infoView = nullptr;
};

}  // namespace Town
