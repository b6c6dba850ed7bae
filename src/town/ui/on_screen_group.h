#pragma once

#include <vector>

#include "engine/scene/component.h"
#include "game/forward.h"

namespace Town {

class Billboard;
class ScreenClaims;

/// Keeps the billboards that hang from one thing, such as the buttons over a car, whole on the screen and clear of
/// the bars along its top and bottom, for as long as the thing itself is on the screen. A group that runs off a side
/// first swaps to the other side of its points, so that a button beside a car stays beside it, and then slides in.
/// Its billboards move together, so that none slides over another, and the whole group steps aside from the groups
/// placed before it in the frame, such as those of a driver standing beside another. It lives on the thing.
class OnScreenGroup final : public Component {
public:
    void Add(Billboard& billboard) { _members.emplace_back(&billboard); }

private:
    /// A member that shows, as it hangs.
    struct Shown {
        Billboard* billboard;
        /// In pixels.
        Rect whole;
        /// Across the picture, what mirrors it about its point.
        float swap;
    };
    /// Around the members as they hang, and as they would hang swapped.
    struct Spread {
        Rect asHung;
        Rect swapped;
    };

    void Inject(Container& container) override;
    void LateUpdate() override;

    /// Faces every member, and answers those that show, and whether the thing they hang from is on the screen.
    std::vector<Shown> FaceMembers(bool& isThingOnScreen, Vec2& thing) const;
    static Spread SpreadOf(const std::vector<Shown>& shown);
    /// Swaps at the picture's edge, and back only once there is room to spare on its own side.
    void ChooseSide(const Spread& spread, const Rect& clear);
    /// The least slide that brings the group into the clear picture and off the groups placed before it.
    Vec2 SlideFor(const Rect& placed, const Rect& clear, Vec2 thing) const;

    std::vector<Handle<Billboard>> _members;
    bool _isSwapped = false;
    Camera* _camera = nullptr;
    ScreenClaims* _claims = nullptr;
};

}  // namespace Town
