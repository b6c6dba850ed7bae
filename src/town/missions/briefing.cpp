/*
 * Shows its text after a delay, and then only once the player can move.
 */
#include "town/missions/briefing.h"

#include "activities/missions/attention.h"
#include "engine/reactive/scheduler.h"
#include "hud/info_view.h"

namespace Town {

void Briefing::Inject(Container& container) {
    container.Fill(_infoView, _attention);
}

void Briefing::OnEnable() {
    using Moment = Game::Missions::Attention::Moment;
    // The timer and the wait both belong to _showing, so disabling the object cancels whichever is
    // pending, and enabling it again starts the delay anew.
    Timers().Timer(_delaySeconds).Subscribe(_showing, [this] {
        _attention->When({Moment::CanMove}).Subscribe(_showing, [this] { _infoView->SetText(_text); });
    });
}

}  // namespace Town
