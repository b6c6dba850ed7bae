#pragma once

#include <functional>
#include <map>
#include <vector>

#include "engine/platform/haptics.h"
#include "engine/scene/component.h"
#include "game/data/collection_default_icon.h"
#include "game/forward.h"

namespace Game::UI {

/// A string of small icons that jump across the screen. Positions are in screen pixels, as a screen widget's world
/// position is. `onComplete` is always called, once, even when there is nothing to fly.
class TrailAnimation final : public Component {
public:
    using Callback = std::function<void()>;

    struct Setup {
        Canvas& canvas;
        /// They start disabled.
        std::vector<Image*> images;
    };

    explicit TrailAnimation(const Setup& setup) : _canvas(setup.canvas), _images(setup.images) {}
    void Inject(Container& container) override;

    /// Flies the kind's icons to its place on the HUD, which pulses as each one lands.
    void AnimateCollection(CollectionType type, Vec3 start, Callback onComplete = {}, Callback onStepComplete = {});
    void Animate(Vec3 startPos, Vec3 endPos, Callback onComplete = {}, Callback onStepComplete = {});

private:
    // The frame step of the same name, which this class takes no part in.
    using Component::Animate;

    void Fly(Image& image, Vec3 startPos, Vec3 endPos, float delay, Callback onLanded);
    void Pulse(Engine::Transform& icon, Vec3 restingScale);

    Canvas& _canvas;
    std::vector<Image*> _images;
    std::map<CollectionType, Vec3> _defaultIconsScale;

    const std::vector<Data::CollectionDefaultIcon>* _defaultIcons = nullptr;
    Haptics* _haptics = nullptr;
};

}  // namespace Game::UI
