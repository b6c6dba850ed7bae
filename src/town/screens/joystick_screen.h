#pragma once

#include "engine/core/assets.h"
#include "engine/scene/scene.h"
#include "foundation/namespaces.h"

class Joystick;

namespace Town {

/// The floating stick of joystick.json. It lies under everything else, so it gets the touches that nothing wants.
Joystick& BuildJoystick(Scene& scene, const Assets& assets);

}  // namespace Town
