#pragma once

#include "engine/scene/component.h"
#include "foundation/namespaces.h"

namespace Town {

class ViewClearOfHud;

/// Keeps words in the town as large, as a share of the screen's shorter side, on a phone on its side as upright. The
/// wide view takes in more of the town across that side, so there the words are drawn larger, and what shares a pad
/// with them makes room.
class WordSize final : public Component {
public:
    struct Setup {
        /// 1 grows with the words; -1 shrinks as they grow, to give them room.
        float power = 1;
        /// How far its middle moves, in its parent's canvas units, as its size goes from 1 to 2: half its height
        /// upwards keeps its bottom edge where it was, downwards its top edge.
        Vec2 shift{0};
    };

    explicit WordSize(const Setup& setup) : _setup(setup) {}

private:
    void Inject(Container& container) override;
    void Start() override;
    void LateUpdate() override;

    Setup _setup;
    const ViewClearOfHud* _view = nullptr;
    Vec3 _scale{1};
    Vec2 _position{0};
    float _shown = 1;
};

}  // namespace Town
