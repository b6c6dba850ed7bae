#include "town/missions/briefing.h"

#include "engine/reactive/scheduler.h"
#include "hud/info_view.h"

namespace Town {

void Briefing::Inject(Container& container) {
    container.Fill(_infoView);
}

void Briefing::OnEnable() {
    Timers().Timer(_delaySeconds).Subscribe(_showing, [this] { _infoView->SetText(_text); });
}

}  // namespace Town
