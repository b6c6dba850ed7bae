#pragma once

#include "engine/scene/screen.h"
#include "town/ui/at.h"

namespace Town {

/// Where something that shows only for a while hangs, such as the hint or the button that rescues a stuck car: one
/// spot upright and another on a wide screen. On a screen so tall that the navigation arrow's travel reaches over the
/// upright spot, it gives way to the arrow: it moves to its other spot as the arrow comes near it, and back as the
/// arrow comes near that one, for an arrow beside a button or a hint reads as "tap this".
class YieldingSpot final : public Component {
public:
    struct Setup {
        Spot upright;
        Spot aside;
        /// For a screen at least as wide as 16:9.
        Spot wide;
        const RectTransform& arrow;
        /// In the canvas's units, kept between the arrow and the object.
        float clearance;
    };

    explicit YieldingSpot(const Setup& setup)
        : _upright(setup.upright),
          _aside(setup.aside),
          _wide(setup.wide),
          _arrow(setup.arrow),
          _clearance(setup.clearance) {}

private:
    enum class Place { None, Upright, Aside, Wide };

    void Inject(Container& container) override { container.Fill(_screen); }
    void LateUpdate() override;

    void MoveTo(Place place);
    bool IsArrowNear() const;

    Spot _upright;
    Spot _aside;
    Spot _wide;
    const RectTransform& _arrow;
    float _clearance;
    Place _place = Place::None;
    const Screen* _screen = nullptr;
};

}  // namespace Town
