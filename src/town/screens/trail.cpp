/*
 * Makes a fixed set of seven centred icons, switched off and without a sprite, for a
 * TrailAnimation to use.
 */
#include "town/screens/trail.h"

#include "engine/ui/canvas.h"
#include "hud/trail_animation.h"

namespace Town {
namespace {

constexpr int kIconCount = 7;
constexpr Vec2 kIconSize{76, 76};

}  // namespace

Game::UI::TrailAnimation& BuildTrail(const Pane& parent) {
    const Pane trail = parent.Group("Trail");
    // The canvas is dereferenced unchecked, so `parent` must already be under one.
    Game::UI::TrailAnimation::Setup setup{.canvas = *parent.Object().GetInParents<Canvas>(), .images = {}};
    for (int i = 0; i < kIconCount; ++i) {
        Image& icon = trail.Picture({}, At::Center(kIconSize));
        icon.SetEnabled(false);
        setup.images.push_back(&icon);
    }
    return trail.Object().Add<Game::UI::TrailAnimation>(setup);
}

}  // namespace Town
