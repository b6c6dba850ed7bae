/*
 * Sends touches to each kind of joystick on a test canvas and compares the direction and the
 * places of ring and knob with values worked out from the ring's radius. Touches and positions are
 * in pixels. The last test uses the joystick as the town builds it, together with a button, to see
 * that several fingers do not disturb each other.
 */
#include <gmock/gmock.h>

#include "engine/ui/button.h"
#include "game/components/dynamic_joystick.h"
#include "game/components/fixed_joystick.h"
#include "support/canvas_fixture.h"
#include "town/screens/joystick_screen.h"

namespace {

using namespace Engine;

// Takes two- and three-dimensional vectors alike; a position's depth is ignored.
MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.001f;
}

/// A ring with a radius of 64 pixels.
class Sticks : public CanvasFixture {
protected:
    static constexpr Vec2 kRingCenter{200, 200};

    // Boxes are laid out in canvas units, two to a pixel: the ring's middle is at 272 + 128 = 400
    // units, or 200 pixels, and its half width of 128 units is 64 pixels. Each member is built
    // from the one above, so their order matters.
    GameObject& area = screen.AddChild("Joystick");
    RectTransform& ring = RectTransform::Of(AddBox(area, {272, 272, 256, 256}));
    RectTransform& knob = RectTransform::Of(AddBox(ring.Object(), {0, 0, 80, 80}));
};

TEST_F(Sticks, AFixedStickReadsThePushFromItsRing) {
    struct Case {
        const char* what;
        Vec2 push, expected;
        AxisOptions axes = AxisOptions::Both;
        bool snaps = false;
    };
    // A push is divided by the radius, so (-32, 16) reads (-0.5, 0.25), and beyond the ring only
    // its direction counts: (90, -120) has length 150 and gives (0.6, -0.8). A switched-off axis
    // is dropped before that limit, or (32, 60) would read less than 0.5.
    const Case cases[] = {
        {"on the dead zone's border", {16, 0}, {0, 0}},
        {"inside the ring", {-32, 16}, {-0.5f, 0.25f}},
        {"beyond the ring", {90, -120}, {0.6f, -0.8f}},
        {"one live axis", {32, 60}, {0.5f, 0}, AxisOptions::Horizontal},
        {"snapped, nearly up", {9, 50}, {0, 1}, AxisOptions::Both, true},
        {"snapped, diagonal", {30, -30}, {1, -1}, AxisOptions::Both, true},
        {"snapped, nearly left", {-50, 9}, {-1, 0}, AxisOptions::Both, true},
        {"snapped, one live axis", {60, -20}, {0, -1}, AxisOptions::Vertical, true},
    };
    // The dead zone is given as -0.25 and works as 0.25: 16 of 64 pixels, its border included.
    auto& stick = area.Add<FixedJoystick>(Joystick::Setup{ring, knob, 1, -0.25f});
    for (const Case& test : cases) {
        stick.SetAxisOptions(test.axes);
        stick.SetSnapX(test.snaps);
        stick.SetSnapY(test.snaps);
        Down(kRingCenter + test.push);
        EXPECT_THAT(stick.Direction(), IsNear(test.expected.x, test.expected.y)) << test.what;
        Up();
    }
}

TEST_F(Sticks, AFloatingRingAppearsUnderEachTouchAndResetsBeforeItReportsTheRelease) {
    auto& stick = area.Add<FloatingJoystick>(Joystick::Setup{ring, knob, 0.5f});
    std::vector<Vec2> atRelease;
    // Reads the stick from within the release event, where it must already be back at zero.
    stick.OnReleased().Subscribe(lifetime, [&] { atRelease.push_back(stick.Direction()); });
    StepFrames(1);

    for (const Vec2 touch : {Vec2(100, 900), Vec2(400, 300)}) {
        EXPECT_FALSE(ring.Object().IsActive());
        Drag(touch, touch + Vec2(0, 100));
        EXPECT_TRUE(ring.Object().IsActive());
        EXPECT_THAT(ring.Transform().Position(), IsNear(touch.x, touch.y));
        // A range of 0.5 stops the knob at half the radius, 32 pixels, however far the finger
        // goes.
        EXPECT_THAT(knob.Transform().Position(), IsNear(touch.x, touch.y + 32));
        Up();
    }
    EXPECT_THAT(atRelease, testing::ElementsAre(IsNear(0, 0), IsNear(0, 0)));
}

TEST_F(Sticks, ADynamicRingIsPulledAlong) {
    auto& stick = area.Add<DynamicJoystick>(Joystick::Setup{ring, knob});
    Drag({100, 500}, {400, 500});
    // The finger ends at 400 and the ring trails it by its radius: 400 - 64 = 336.
    EXPECT_THAT(ring.Transform().Position(), IsNear(336, 500));
    EXPECT_THAT(stick.Direction(), IsNear(1, 0));
}

TEST_F(Sticks, TheTownsStickKeepsSteeringWhileOtherFingersTapAndLetsGoWhenHidden) {
    Joystick& stick = Town::BuildJoystick(scene, services.Resolve<Assets>());
    int clicks = 0;
    AddBox(screen, {0, 2000, 160, 160}).Add<Button>().OnClick().Subscribe(lifetime, [&] { ++clicks; });

    Drag({300, 300}, {100, 300});
    // Finger 1 hits the middle of the button, which covers 80 by 80 pixels from (0, 1000). Its
    // next tap lands on open screen and must not take the stick over from the first finger.
    Tap({40, 1040}, 1);
    Tap({400, 800}, 1);
    EXPECT_EQ(clicks, 1);
    EXPECT_THAT(stick.Direction(), IsNear(-1, 0));

    // The first finger is still down, so hiding alone has to reset the direction.
    stick.Object().SetActive(false);
    StepFrames(1);
    EXPECT_THAT(stick.Direction(), IsNear(0, 0));
}

}  // namespace
