#include "town/missions/send_off.h"

#include "activities/missions/attention.h"
#include "engine/reactive/scheduler.h"
#include "hud/info_view.h"

namespace Town {
namespace {

using Moment = Game::Missions::Attention::Moment;

/// Nothing else has the player's ear, and no result panel would hide the toast.
const Game::Missions::Attention::Moments kListening{Moment::Free, Moment::CanMove};

}  // namespace

void SendOff::Inject(Container& container) {
    container.Fill(_infoView, _attention);
}

void SendOff::SayAfter(std::size_t line, float seconds) {
    if (line == _setup.lines.size()) return;
    Timers().Timer(seconds).Subscribe(_saying, [this, line] {
        if (_attention->Holds(kListening)) {
            _infoView->SetText(_setup.lines[line]);
            return SayAfter(line + 1, _setup.betweenSeconds);
        }
        // Whatever kept the player busy has the last word in the toast for a while.
        _attention->When(kListening).Subscribe(_saying, [this, line] { SayAfter(line, _setup.betweenSeconds); });
    });
}

}  // namespace Town
