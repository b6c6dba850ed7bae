#pragma once

#include "engine/scene/screen.h"
#include "game/forward.h"
#include "town/ui/at.h"

namespace Town {

/// Keeps the whole travel of the navigation arrow in a band of the screen that no button and no hint takes, for an
/// arrow beside a button reads as "tap this": it anchors the arrow in the band's middle, and makes it as large as the
/// band leaves room for, up to its full size. It lives on the arrow's parent, which it makes the band.
class ArrowRoom final : public Component {
public:
    /// In the canvas's units, in from the edges of the screen's safe part.
    struct Band {
        float bottom = 0;
        float top = 0;
        float sides = 0;
    };
    /// The band that is clear of everything, and a roomier one for a screen too tall to fit the arrow's travel in
    /// that, as the tallest phones are: it takes in the places of what shows only for a while, the hint and the
    /// button that rescues a stuck car.
    struct Bands {
        Band clear;
        Band roomier;
    };

    struct Setup {
        const Game::UI::ArrowView& view;
        RectTransform& arrow;
        float fullSide;
        float leastSide;
        /// Kept between the arrow's furthest reach and the band's edges.
        float clearance;
        Bands upright;
        /// For a screen at least as wide as 16:9.
        Bands wide;
    };

    explicit ArrowRoom(const Setup& setup);

private:
    void Inject(Container& container) override { container.Fill(_screen); }
    void Start() override { LateUpdate(); }
    void LateUpdate() override;

    /// The largest arrow whose travel keeps inside the band, turned whichever way; it may be below the least.
    float SideWithin(const Band& band);

    const Game::UI::ArrowView& _view;
    RectTransform& _arrow;
    float _fullSide;
    float _leastSide;
    float _clearance;
    Bands _upright;
    Bands _wide;
    const Screen* _screen = nullptr;
};

}  // namespace Town
