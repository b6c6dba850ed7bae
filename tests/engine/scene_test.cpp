/*
 * Checks the order of a frame, the lifetime of objects and components, poses in a hierarchy and
 * the camera's projection. Lifetime tests let components, streams and tweens write into one diary,
 * whose sequence shows who ran and when. Destruction comes in two forms: a deferred one that takes
 * effect after the frame is drawn, and an immediate one used from inside a running step. The
 * camera test instead compares separate routes to the same pixel.
 */
#include <gmock/gmock.h>

#include <cmath>
#include <string>

#include "engine/core/roster.h"
#include "engine/scene/camera.h"
#include "engine/scene/screen.h"
#include "engine/tween/tweener.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

using testing::ElementsAre;
using Diary = std::vector<std::string>;

/// Writes down every step that it is given.
class Diarist final : public Component {
public:
    explicit Diarist(Diary& diary) : _diary(diary) {}

private:
    void Inject(Container&) override { _diary.push_back("inject"); }
    void Awake() override { _diary.push_back("awake"); }
    void OnEnable() override { _diary.push_back("enable"); }
    void Start() override { _diary.push_back("start"); }
    void FixedUpdate() override { _diary.push_back("fixed"); }
    void Update() override { _diary.push_back("update"); }
    void Animate() override { _diary.push_back("animate"); }
    void LateUpdate() override { _diary.push_back("late"); }
    void OnDisable() override { _diary.push_back("disable"); }
    void OnDestroy() override { _diary.push_back("destroy"); }

    Diary& _diary;
};

class EachFrame final : public Component {
public:
    explicit EachFrame(std::function<void()> action) : _action(std::move(action)) {}
    void Update() override { _action(); }

private:
    std::function<void()> _action;
};

class SceneTest : public EngineFixture {
protected:
    // The diary is a member of this class and dies before the base fixture does. Emptying the
    // scene here lets remaining components write their last entries while it still exists.
    ~SceneTest() override { scene.Clear(); }

    Diary diary;
};

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_LT(glm::distance(actual, expected), 1e-3f) << actual.x << ", " << actual.y << ", " << actual.z;
}

TEST_F(SceneTest, AFrameRunsInItsFixedOrder) {
    GameObject& object = scene.Create("Diarist");
    object.Add<Diarist>(diary);
    scene.Timers().EveryFrame().Subscribe(object, [&] { diary.push_back("stream"); });
    scene.Tweens().Progress(object, 1, [&](float) { diary.push_back("tween"); });
    // Only marks the object, which still lives through the whole coming frame; its disable and
    // destroy come after draw.
    scene.Destroy(object);

    // 0.045 seconds hold two fixed steps, hence two fixed entries before the single update.
    runtime.Frame(0.045f, [&] { diary.push_back("draw"); });

    EXPECT_THAT(diary, ElementsAre("inject", "awake", "enable", "start", "fixed", "fixed", "update", "stream", "tween",
                                   "animate", "late", "draw", "disable", "destroy"));
}

TEST_F(SceneTest, ALongStallCountsAsAShortFrame) {
    runtime.Frame(30);
    EXPECT_NEAR(runtime.Time().Now(), FrameTime::kLongestFrame, 1e-6);
}

TEST_F(SceneTest, AnInactiveObjectIsInjectedButWakesOnlyWhenItsParentIsSwitchedOn) {
    GameObject& parent = scene.Create("Parent");
    parent.SetActive(false);
    parent.AddChild("Child").Add<Diarist>(diary);
    StepFrames(2);
    EXPECT_THAT(diary, ElementsAre("inject"));

    // Switching on twice before a frame wakes the child once but enables it twice; start waits for
    // the frame.
    parent.SetActive(true);
    parent.SetActive(false);
    parent.SetActive(true);
    // A frame of no length runs no fixed step, yet still updates.
    runtime.Frame(0);
    EXPECT_THAT(diary,
                ElementsAre("inject", "awake", "enable", "disable", "enable", "start", "update", "animate", "late"));
}

TEST_F(SceneTest, HandlesAndTimersOutliveDeactivationButNotDestruction) {
    const Handle<GameObject> object = &scene.Create("Clock");
    const Handle<GameObject> child = &object->AddChild("Hand");
    int ticks = 0;
    scene.Timers().EveryFrame().Subscribe(*child, [&] { ++ticks; });

    object->SetActive(false);
    scene.Destroy(*object);
    // Destruction is deferred, so the handle holds until the end of the next frame, which also
    // explains the one tick.
    EXPECT_TRUE(child);
    StepFrames(3);

    EXPECT_EQ(ticks, 1);
    EXPECT_FALSE(object);
    EXPECT_FALSE(child);
}

TEST_F(SceneTest, AStepMayDestroyItsOwnObjectAndTheNextOne) {
    GameObject& first = scene.Create("First");
    GameObject& second = scene.Create("Second");
    first.Add<EachFrame>([&] {
        scene.DestroyImmediate(first);
        scene.DestroyImmediate(second);
        // The name is read after the object was destroyed, so its memory must last until this step
        // returns. Second is gone before its turn; Third runs in both frames.
        diary.push_back(first.Name());
    });
    second.Add<EachFrame>([&] { diary.push_back("Second"); });
    scene.Create("Third").Add<EachFrame>([&] { diary.push_back("Third"); });

    StepFrames(2);

    EXPECT_THAT(diary, ElementsAre("First", "Third", "Third"));
}

TEST(RosterTest, KeepsTheJoiningOrderWhileManyLeaveAndJoinAgain) {
    int things[10] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9};
    Roster<int> roster;
    for (int& thing : things) roster.Add(thing);
    for (int i = 0; i < 10; i += 2) roster.Remove(things[i]);
    roster.Add(things[4]);
    // Joining twice counts once: the order is now 1, 3, 5, 7, 9, 4.
    roster.Add(things[4]);
    // One leaving more than the stayers, so that they close up.
    roster.Remove(things[3]);
    roster.Remove(things[3]);
    // Rejoining puts 3 at the end: 1, 5, 7, 9, 4, 3.
    roster.Add(things[3]);
    std::vector<int> walked;
    roster.ForEach([&](int& thing) {
        walked.push_back(thing);
        // One still to come leaves, and one joins for the next walk.
        if (thing == 5) {
            roster.Remove(things[7]);
            roster.Add(things[0]);
        }
    });
    EXPECT_THAT(walked, ElementsAre(1, 5, 9, 4, 3));
    roster.Remove(things[9]);
    walked.clear();
    roster.ForEach([&](int& thing) { walked.push_back(thing); });
    EXPECT_THAT(walked, ElementsAre(1, 5, 4, 3, 0));
}

TEST_F(SceneTest, ACopyRunsTheRecipeAgainWhereItIsPlaced) {
    const Template lamp{"Lamp", [&](GameObject& root) { root.AddChild("Bulb", {0, 2, 1}).Add<Diarist>(diary); }};
    GameObject& original = scene.Build(lamp);
    original.SetActive(false);

    GameObject& copy = scene.Instantiate(original, services, {nullptr, Vec3(10, 0, 0), FromEuler({0, 90, 0})});

    // The entries are the copy's alone. The original was switched off before it woke, or a disable
    // would show, and start needs a frame.
    EXPECT_THAT(diary, ElementsAre("inject", "awake", "enable"));
    // The quarter turn carries the bulb's offset (0, 2, 1) to (1, 2, 0), and the copy stands at x
    // = 10.
    ExpectNear(copy.FindChild("Bulb")->Transform().Position(), {11, 2, 0});
}

TEST_F(SceneTest, ChangingParentKeepsTheWorldPose) {
    GameObject& cart = scene.Create("Cart");
    cart.Transform().SetPose({5, 0, 5}, FromEuler({0, 90, 0}));
    GameObject& rider = scene.Create("Rider");
    rider.Transform().SetPose({6, 0, 5}, FromEuler({20, 130, 40}));

    rider.SetParent(&cart);
    // The cart faces along world x, so an offset of one in x becomes one unit of local z.
    ExpectNear(rider.Transform().LocalPosition(), {0, 0, 1});
    ExpectNear(rider.Transform().EulerAngles(), {20, 130, 40});

    cart.Transform().SetPosition({0, 0, 0});
    rider.SetParent(nullptr);
    ExpectNear(rider.Transform().Position(), {1, 0, 0});
}

TEST_F(SceneTest, CameraProjectionRaysAndCullingAgree) {
    const struct {
        glm::ivec2 screen;
        float coveredTop, coveredBottom, axisDown;
    } lenses[] = {{{540, 1080}, 0, 0, 0.5f}, {{540, 1080}, 0.07f, 0.09f, 0.62f}, {{1080, 540}, 0.13f, 0.17f, 0.62f}};
    for (const auto& lens : lenses) {
        services.Resolve<Screen>().Resize(lens.screen);
        Camera& camera = scene.Create("Camera").Add<Camera>(Camera::Setup{
            .coveredTop = lens.coveredTop, .coveredBottom = lens.coveredBottom, .axisDown = lens.axisDown});
        camera.Transform().SetPose({0, 20, -20}, FromEuler({45, 0, 0}));
        const Vec2 size = glm::vec2(lens.screen);
        const std::string name = std::to_string(lens.screen.x) + " x " + std::to_string(lens.screen.y) + " with " +
                                 std::to_string(lens.coveredTop) + " covered";

        // The axis is measured from the top of this clear part. For the second lens clear is 0.84,
        // so the axis lies at 1 - 0.07 - 0.62 * 0.84 = 0.4092 of the height, counted from the
        // bottom.
        const float clear = 1 - lens.coveredTop - lens.coveredBottom;
        const Vec3 onAxis = camera.Transform().Position() + camera.Transform().Forward() * 10.0f;
        EXPECT_NEAR(camera.WorldToScreen(onAxis).y, size.y * (1 - lens.coveredTop - lens.axisDown * clear), 0.01f)
            << name;
        const Ray up = camera.ScreenToRay({size.x / 2, size.y * (1 - lens.coveredTop)});
        const Ray down = camera.ScreenToRay({size.x / 2, size.y * lens.coveredBottom});
        // The axis may lie off centre, so the angles up and down differ and their tangents are
        // added instead.
        const auto tangent = [&](const Ray& ray) {
            return std::abs(glm::dot(ray.direction, camera.Transform().Up()) /
                            glm::dot(ray.direction, camera.Transform().Forward()));
        };
        // The 40 degrees cover the shorter side of the clear part. At 540 x 1080 uncovered that is
        // the width: span is 0.5, and the vertical tangents add up to twice as much.
        const float span = std::min(size.x, size.y * clear) / (size.y * clear);
        EXPECT_NEAR(tangent(up) + tangent(down), 2 * std::tan(glm::radians(20.0f)) / span, 1e-4f)
            << name << ": the field of view spans the clear part";

        for (const Vec3 point : {Vec3(3, 0, 4), Vec3(-6, 2, 30)}) {
            const Vec3 pixel = camera.WorldToScreen(point);
            // The matrix and the method must lead to the same pixel, and the ray back through it
            // to the point.
            const Vec4 clip = camera.ViewProjection() * Vec4(point, 1);
            EXPECT_NEAR((clip.x / clip.w + 1) * size.x / 2, pixel.x, 0.01f) << name;
            EXPECT_NEAR((clip.y / clip.w + 1) * size.y / 2, pixel.y, 0.01f) << name;
            ExpectNear(camera.ScreenToRay(pixel).direction, Normalized(point - camera.Transform().Position()));
            EXPECT_TRUE(camera.Sees({point, point + kOne})) << name;
        }
        EXPECT_FALSE(camera.Sees({{40, 0, 0}, {41, 1, 1}})) << name;
    }
}

}  // namespace
}  // namespace Engine
