#include "town/missions/briefing.h"

#include "engine/reactive/scheduler.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "hud/info_view.h"

namespace Town {

void Briefing::Inject(Container& container) {
    container.Fill(_infoView, _playerStateController);
}

void Briefing::OnEnable() {
    Timers().Timer(_delaySeconds).Subscribe(_showing, [this] {
        Timers().When([this] { return CanPlayerMove(); }).Subscribe(_showing, [this] { _infoView->SetText(_text); });
    });
}

bool Briefing::CanPlayerMove() const {
    return !_playerStateController->IsInCar() || _playerStateController->CurrentCar()->IsDriving();
}

}  // namespace Town
