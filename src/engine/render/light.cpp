/*
 * Makes a light the world's sun while it is enabled.
 */
#include "engine/render/light.h"

#include "engine/render/render_world.h"
#include "engine/scene/scene.h"

namespace Engine {

void Light::OnEnable() {
    Scene().Services().Resolve<RenderWorld>().sun = this;
}

void Light::OnDisable() {
    RenderWorld& world = Scene().Services().Resolve<RenderWorld>();
    // A light enabled later may have taken its place.
    if (world.sun == this) world.sun = nullptr;
}

}  // namespace Engine
