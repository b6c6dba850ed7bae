/*
 * Shows its line in the toast each time Say is called.
 */
#include "town/missions/remark.h"

#include "hud/info_view.h"

namespace Town {

void Remark::Inject(Container& container) {
    container.Fill(_infoView);
}

void Remark::Say() const {
    _infoView->SetText(_text);
}

}  // namespace Town
