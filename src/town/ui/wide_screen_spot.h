#pragma once

#include "engine/scene/screen.h"
#include "town/ui/at.h"

namespace Town {

/// Whether the screen is at least as wide as 16:9, where the HUD lays itself out for a phone on its side.
bool IsWide(const Screen& screen);

/// Moves its object's rectangle to another spot for as long as the screen is at least as wide as 16:9, where height
/// is scarce and the bars at the top and the bottom have room to spare.
class WideScreenSpot final : public Component {
public:
    WideScreenSpot(const Spot& usual, const Spot& wide) : _usual(usual), _wide(wide) {}

private:
    void Inject(Container& container) override { container.Fill(_screen); }
    void LateUpdate() override;

    Spot _usual;
    Spot _wide;
    bool _isWide = false;
    const Screen* _screen = nullptr;
};

}  // namespace Town
