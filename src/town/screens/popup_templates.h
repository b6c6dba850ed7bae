#pragma once

#include "engine/scene/resources.h"
#include "town/ui/theme.h"

namespace Town {

/// The popups' shared canvas and the message popup, for the popup manager to find.
void AddPopupTemplates(Resources& resources, const Theme& theme);

}  // namespace Town
