/*
 * Sends finger events to canvases and checks who gets them, through the clicks that buttons add to
 * a shared list and the events that a Feeler writes down. Boxes are laid out in canvas units but
 * touches are given in pixels, with two units to a pixel, so a box of 200 units ends at pixel 100.
 * A finger stays down until its Up, so the order of calls within a test matters.
 */
#include <gmock/gmock.h>

#include <string>
#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/slider.h"
#include "support/canvas_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes down what its finger does, as a stick would feel it.
class Feeler final : public Widget, public IPointerHandler {
public:
    explicit Feeler(std::vector<std::string>& heard) : _heard(heard) {}

private:
    void OnPointerDown(const Pointer& pointer) override { Hear("down", pointer); }
    void OnDrag(const Pointer& pointer) override { Hear("drag", pointer); }
    void OnPointerUp(const Pointer& pointer) override { Hear("up", pointer); }
    void OnPointerCancel(const Pointer& pointer) override { Hear("cancel", pointer); }
    void Hear(const std::string& what, const Pointer& pointer) {
        _heard.push_back(what + " " + std::to_string(static_cast<int>(pointer.position.x)));
    }

    std::vector<std::string>& _heard;
};

class CanvasTouch : public CanvasFixture {
protected:
    Button& AddButton(GameObject& parent, Rect box, std::string name) {
        auto& button = AddBox(parent, box, name).Add<Button>();
        // The name is captured by value because the handler outlives this call.
        button.OnClick().Subscribe(lifetime, [this, name] { clicks.push_back(name); });
        return button;
    }

    /// A window over the lowest 500 pixels, onto content three times as high.
    ScrollView& AddScrollView() {
        GameObject& window = AddBox(screen, {0, 0, 1080, 1000});
        // Content of 3000 units in a window of 1000 leaves 2000 units, or 1000 pixels, to scroll:
        // a drag of 100 pixels is 0.1 of the normalized position.
        return window.Add<ScrollView>(ScrollView::Setup{RectTransform::Of(AddBox(window, {0, 0, 1080, 3000}))});
    }

    /// A button named "world" lying on the ground before the main camera, which sees it round x 260 on the screen.
    void AddWorldButton() {
        GameObject& camera = scene.Create("Camera");
        // From 10 up and 10 back, a pitch of 45 degrees aims the camera at the origin, where the
        // canvas lies flat. At a scale of 0.01 the button on it is 2 world units wide.
        camera.Transform().SetPose({0, 10, -10}, FromEuler({45, 0, 0}));
        camera.Add<Camera>(Camera::Setup{.isMain = true});
        GameObject& ground = AddCanvas({.space = CanvasSpace::World});
        ground.Transform().SetEulerAngles({90, 0, 0});
        ground.Transform().SetLocalScale(Vec3(0.01f));
        AddButton(ground, {-100, -100, 200, 200}, "world");
    }

    std::vector<std::string> clicks;
};

TEST_F(CanvasTouch, TheTopmostShowingWidgetTakesATap) {
    constexpr Rect kBox{0, 0, 200, 200};
    AddButton(screen, kBox, "under");
    GameObject& panel = AddCanvas({.sortOrder = 1}).AddChild("Panel");
    auto& nested = panel.Add<Canvas>();
    auto& group = panel.Add<CanvasGroup>();
    Button& over = AddButton(panel, kBox, "over");
    const auto tapped = [&] {
        clicks.clear();
        Tap({50, 50});
        return clicks;
    };

    EXPECT_THAT(tapped(), ElementsAre("over"));
    // A disabled button still swallows the tap. It stays disabled from here on, so the later taps
    // reach "under" because the panel is hidden or its group lets touches through.
    over.SetInteractable(false);
    EXPECT_THAT(tapped(), IsEmpty());
    nested.SetEnabled(false);
    EXPECT_THAT(tapped(), ElementsAre("under"));
    nested.SetEnabled(true);
    group.SetBlocksTouches(false);
    EXPECT_THAT(tapped(), ElementsAre("under"));

    // A plain image is no obstacle; once it is a raycast target it stops the tap, though it has no
    // use for it.
    auto& cover = AddBox(screen, kBox).Add<Image>(Image::Setup{});
    EXPECT_THAT(tapped(), ElementsAre("under"));
    cover.SetRaycastTarget(true);
    EXPECT_THAT(tapped(), IsEmpty());
}

TEST_F(CanvasTouch, AButtonDoesNotClickOnceLeftHiddenInterruptedOrDestroyed) {
    Button& button = AddButton(screen, {0, 0, 200, 200}, "button");
    Drag({50, 50}, {300, 50});
    Up();

    Down({50, 50});
    // The press must be forgotten while the button is hidden, for by the time the finger lifts the
    // button is back under it.
    button.Object().SetActive(false);
    StepFrames(1);
    button.Object().SetActive(true);
    Up();

    Down({50, 50});
    runtime.Input().ReleaseAll();
    Up();

    Down({50, 50});
    scene.Destroy(button.Object());
    Move({52, 50});
    Move({300, 50});
    Up();
    EXPECT_THAT(clicks, IsEmpty());
}

TEST_F(CanvasTouch, EachFingerKeepsItsOwnButtonAndASecondOneAddsNoClick) {
    AddButton(screen, {0, 0, 200, 200}, "left");
    AddButton(screen, {400, 0, 200, 200}, "right");
    Down({50, 50}, 0);
    Tap({250, 50}, 1);
    // Finger 0 still holds the left button, so this tap on it adds nothing; its one click comes
    // when finger 0 lifts, after the click on the right button.
    Tap({60, 60}, 1);
    Up(0);
    EXPECT_THAT(clicks, ElementsAre("right", "left"));
}

TEST_F(CanvasTouch, WorldButtonsAreTouchedBetweenTheScreenCanvases) {
    AddWorldButton();
    AddButton(AddCanvas({.sortOrder = -1}), {0, 0, 1080, 2160}, "below");
    AddButton(screen, {560, 0, 520, 2160}, "above");

    // "above" starts at 560 / 2 = 280, so x 260 misses it and 290 hits it; x 100 misses the world
    // button as well and falls through to "below".
    for (const float x : {100, 260, 290}) Tap({x, 540});
    EXPECT_THAT(clicks, ElementsAre("below", "world", "above"));
}

TEST_F(CanvasTouch, ADragThatStartsOnAWorldButtonGoesToWhatLiesBeneathTheTown) {
    AddWorldButton();
    std::vector<std::string> heard;
    AddBox(AddCanvas({.sortOrder = -1}), {0, 0, 1080, 2160}).Add<Feeler>(heard);
    AddButton(screen, {560, 0, 520, 2160}, "above");

    // A tap, and a finger that strays no further than a tap may.
    Tap({260, 540});
    Drag({260, 540}, {265, 540});
    Up();
    EXPECT_THAT(clicks, ElementsAre("world", "world"));
    EXPECT_THAT(heard, IsEmpty());

    // Further, and what lies beneath hears the finger from where it came down.
    Drag({260, 540}, {360, 540});
    Up();
    EXPECT_THAT(clicks, ElementsAre("world", "world"));
    ASSERT_GE(heard.size(), 3u);
    EXPECT_EQ(heard.front(), "down 260");
    EXPECT_EQ(heard[heard.size() - 2], "drag 360");
    EXPECT_EQ(heard.back(), "up 360");

    // A drag that starts on the screen stays there, and so does one whose ground another finger already holds.
    heard.clear();
    Drag({300, 540}, {200, 540});
    Up();
    // Finger 1 stays down on the Feeler, so the drag that the other finger then starts on the
    // world button is not passed on, and "down 100" is the one event heard.
    Down({100, 540}, 1);
    Drag({260, 540}, {360, 540});
    Up();
    EXPECT_THAT(heard, ElementsAre("down 100"));
    EXPECT_THAT(clicks, ElementsAre("world", "world"));
}

TEST_F(CanvasTouch, AScrollViewTakesOverADragFromAButtonAndCoasts) {
    ScrollView& view = AddScrollView();
    AddButton(view.Content().Object(), {0, 0, 1080, 3000}, "row");
    Tap({100, 600});
    EXPECT_THAT(clicks, IsEmpty()) << "it is clipped there";

    Drag({100, 100}, {100, 300});
    // The finger takes the list up by 200 of its 1000 pixels, from 1 at the top to 0.8.
    EXPECT_FLOAT_EQ(view.VerticalNormalizedPosition(), 0.8f);
    Up();
    StepSeconds(3);
    const float coastedTo = view.VerticalNormalizedPosition();
    EXPECT_LT(coastedTo, 0.6f);

    // A finger that rests before it lifts leaves the list where it is.
    Drag({100, 300}, {100, 200});
    StepSeconds(0.3f);
    Up();
    StepSeconds(1);
    EXPECT_NEAR(view.VerticalNormalizedPosition(), coastedTo + 0.1f, 0.001f);
    EXPECT_THAT(clicks, IsEmpty());

    view.SetEnabled(false);
    // Code may still move a disabled view, but a finger may not.
    view.SetVerticalNormalizedPosition(1);
    Drag({100, 100}, {100, 300});
    Up();
    EXPECT_EQ(view.VerticalNormalizedPosition(), 1);
}

TEST_F(CanvasTouch, ASliderInAListKeepsSidewaysDragsAndLargeValues) {
    constexpr double kBalance = 123'456'789'012;
    ScrollView& view = AddScrollView();
    // The list opens at its top, showing content from 2000 to 3000 units, so the slider fills the
    // lowest 200 pixels of the window and spans x 0 to 400.
    auto& slider = AddBox(view.Content().Object(), {0, 2000, 800, 400})
                       .Add<Slider>(Slider::Setup{.maxValue = kBalance, .wholeNumbers = true});
    std::vector<double> heard;
    slider.OnValueChanged().Subscribe(lifetime, [&](double value) { heard.push_back(value); });

    Drag({100, 100}, {500, 150});
    Up();
    // The drag ends beyond 400, so the value stops at the maximum. A float would round these
    // twelve digits, so the value must be a double throughout.
    EXPECT_EQ(slider.Value(), kBalance);
    EXPECT_EQ(view.VerticalNormalizedPosition(), 1);

    heard.clear();
    Tap({200, 100});
    Drag({100, 100}, {110, 300});
    EXPECT_LT(view.VerticalNormalizedPosition(), 1);
    slider.SetMaxValue(0);
    // The tap at x 200 gives half. The upward drag belongs to the list, so its start at a quarter
    // of the slider is not heard; the 0 comes from the value being cut down to the new maximum.
    EXPECT_THAT(heard, ElementsAre(kBalance / 2, 0));
}

TEST_F(CanvasTouch, ASwitchFlipsWhereverItIsTapped) {
    GameObject& object = AddBox(screen, {0, 0, 200, 100});
    auto& knob = RectTransform::Of(AddBox(object, {-50, 0, 100, 100}));
    auto& toggle = object.Add<Slider>(Slider::Setup{.handle = &knob, .wholeNumbers = true, .isSwitch = true});
    // This is near the left end, where a plain slider would stay at 0; a switch goes to its other
    // value instead.
    Tap({10, 25});
    EXPECT_EQ(toggle.Value(), 1);
    EXPECT_EQ(knob.Transform().Position().x, 100);
    Tap({90, 25});
    EXPECT_EQ(toggle.Value(), 0);
}

TEST_F(CanvasTouch, OnlyButtonsThatATapReachesAreListed) {
    AddButton(screen, {0, 0, 200, 200}, "covered");
    AddButton(screen, {0, 2200, 200, 200}, "off screen").Object().Add<Label>(Label::Setup{"Away"});
    AddButton(screen, {0, 500, 200, 200}, "disabled").SetInteractable(false);
    AddButton(screen, {300, 0, 200, 200}, "peeping").Object().Add<Label>(Label::Setup{"Buy<br><sprite name=gem>5"});
    // The cover ends at 420 units. It hides "covered" entirely, while "peeping", from 300 to 500,
    // loses its centre at 400 but keeps a strip of 80, and the reported position must lie in that
    // strip for the tap to click.
    AddBox(screen, {0, 0, 420, 300}).Add<Image>(Image::Setup{.raycastTarget = true});
    StepFrames(1);

    const std::vector<ReachableButton> buttons = canvases.ReachableButtons();
    ASSERT_EQ(buttons.size(), 1u);
    EXPECT_EQ(buttons[0].text, "Buy 5");
    Tap(buttons[0].position);
    EXPECT_THAT(clicks, ElementsAre("peeping"));
    EXPECT_THAT(canvases.VisibleLabels(), ElementsAre("Buy 5"));
}

}  // namespace
}  // namespace Engine
