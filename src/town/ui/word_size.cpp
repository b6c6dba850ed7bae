/*
 * Scales its object by a power of the view's word scale, and shifts it to match.
 */
#include "town/ui/word_size.h"

#include <cmath>

#include "engine/di/container.h"
#include "engine/scene/camera.h"
#include "engine/scene/game_object.h"
#include "engine/ui/rect_transform.h"
#include "town/ui/view_clear_of_hud.h"

namespace Town {

void WordSize::Inject(Container& container) {
    container.Fill(_view);
}

void WordSize::Start() {
    // Later sizes are worked out from this first scale and position, so changes never pile up.
    _scale = Transform().LocalScale();
    if (const auto* rect = Object().Get<RectTransform>()) _position = rect->AnchoredPosition();
    LateUpdate();
}

void WordSize::LateUpdate() {
    // At a word scale of 1.25, power 1 gives 1.25 and power -1 gives 0.8.
    const float size = std::pow(_view->WordScale(), _setup.power);
    if (size == _shown) return;
    _shown = size;
    Transform().SetLocalScale(_scale * size);
    if (_setup.shift != Vec2(0)) RectTransform::Of(Object()).SetAnchoredPosition(_position + _setup.shift * (size - 1));
}

}  // namespace Town
