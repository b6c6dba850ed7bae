#include "town/missions/send_off.h"

#include "engine/reactive/scheduler.h"
#include "game/controllers/i_game_controller.h"
#include "game/controllers/i_player_state_controller.h"
#include "game/objects/car.h"
#include "hud/info_view.h"

namespace Town {

void SendOff::Inject(Container& container) {
    container.Fill(_infoView, _gameController, _playerStateController);
}

void SendOff::SayAfter(std::size_t line, float seconds) {
    if (line == _setup.lines.size()) return;
    Timers().Timer(seconds).Subscribe(_saying, [this, line] {
        if (IsListening()) {
            _infoView->SetText(_setup.lines[line]);
            return SayAfter(line + 1, _setup.betweenSeconds);
        }
        // Whatever kept the player busy has the last word in the toast for a while.
        Timers().When([this] { return IsListening(); }).Subscribe(_saying, [this, line] {
            SayAfter(line, _setup.betweenSeconds);
        });
    });
}

bool SendOff::IsListening() const {
    // A result panel that still holds the car would hide the toast.
    const bool isHeld = _playerStateController->IsInCar() && !_playerStateController->CurrentCar()->IsDriving();
    return _gameController->CanStartActivity() && !isHeld;
}

}  // namespace Town
