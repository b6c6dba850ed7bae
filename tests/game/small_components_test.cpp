/*
 * Checks small scene components one at a time, some in the game's own scene and some on objects
 * built by the test. Those built here are added after Start, so the scene is launched again, and
 * frames are then stepped before the results are read.
 */
#include "activities/missions/mission.h"
#include "engine/physics/collider.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "game/components/disable_component_until_intro_completed.h"
#include "game/components/disable_if_not_ios.h"
#include "game/components/look_at_camera.h"
#include "game/components/renderer_camera.h"
#include "game/components/set_camera_to_canvas.h"
#include "game/data/layers.h"
#include "game/objects/destination_arrow.h"
#include "game/objects/destination_point.h"
#include "game/objects/destination_points.h"
#include "support/game_fixture.h"

namespace {

using namespace Engine;
using namespace Game::Components;
using namespace Spots;

using SmallComponentsTest = GameFixture;

TEST_F(SmallComponentsTest, GatedPadsOpenAsTheIntroductionEndsAndAtOnceAfterARestart) {
    Start(SavedGame::DrivingAt(kMallRoad).AtMission(5));
    // Adds two truth values: one pad is judged by its object being active, the other by its
    // collider being enabled. So 0 means both are closed and 2 means both are open.
    const auto openPads = [&] {
        return PadOf("Cabbie Cole Desk").Object().IsActive() + PadOf("Metro Cab Stand").Collider().Enabled();
    };
    EXPECT_EQ(openPads(), 0);

    // Cancelling the last mission is what ends the introduction here; the pads must follow within
    // one frame.
    Get<Game::SceneList<Game::Missions::Mission>>().back()->Cancel();
    StepFrames(1);
    EXPECT_EQ(openPads(), 2);

    // After loading, the introduction is already over and no ending will be signalled again, so
    // the pads have to open from the stored state.
    Close();
    Load();
    StepFrames(1);
    EXPECT_EQ(openPads(), 2);
}

TEST_F(SmallComponentsTest, ARouteHidesTheMarkersThatAreReachedExceptItsGoals) {
    Start(SavedGame::AfterIntro().StandingAt(kMallRoad));
    GameObject& mission = Get<Game::SceneList<Game::Missions::Mission>>().front()->Object();
    auto& route = *mission.GetInChildren<Game::Objects::DestinationPoints>();
    // Detached so that the route can be active by itself, whatever state the mission's object is
    // in.
    route.Object().SetParent(nullptr);
    route.SetActive(true);
    ASSERT_GT(route.Points().size(), 1u);
    int reached = 0;
    for (auto* point : route.Points()) {
        point->DestinationArrow().SetActive(true);
        // First() lets through one event per point, so a total equal to the number of points means
        // that each was reached, not that one was reached repeatedly.
        point->OnReached().First().Subscribe(route, [&] { ++reached; });
    }

    for (auto* point : route.Points()) {
        ASSERT_TRUE(player.WalkTo(PlaceOf(*point)));
        // Reaching a point hides its arrow unless it is the last. With three points, the first two
        // arrows go and the third stays.
        EXPECT_EQ(point->DestinationArrow().Object().IsActive(), point == route.Points().back());
    }
    EXPECT_EQ(reached, std::ssize(route.Points()));
}

TEST_F(SmallComponentsTest, HelpersFindTheirCamerasAndWhatIsForIosStaysHidden) {
    Start();
    GameObject& sign = Scene().Create("Sign");
    sign.Add<LookAtCamera>();
    // Given no component to disable, it must still launch and run without trouble.
    sign.Add<DisableComponentUntilIntroCompleted>(nullptr);
    GameObject& forIos = Scene().Create("ForIos");
    forIos.Add<DisableIfNotIos>();
    GameObject &inWorld = Scene().Create("InWorld"), &onTop = Scene().Create("OnTop");
    for (GameObject* object : {&inWorld, &onTop}) object->Add<Canvas>(Canvas::Setup{.space = CanvasSpace::World});
    inWorld.Add<SetMainCameraToCanvas>();
    onTop.Add<SetUiCameraToCanvas>();
    Scene().Launch(App().Services());
    StepFrames(1);

    const Camera& main = App().Services().Resolve<Camera>(Game::CameraIds::Main);
    // A dot product above 0.999 allows under 3 degrees between the two. The sign faces the same
    // way as the camera rather than turning towards its position.
    EXPECT_GT(glm::dot(sign.Transform().Forward(), main.Transform().Forward()), 0.999f);
    EXPECT_FALSE(forIos.IsActive());
    EXPECT_EQ(inWorld.Get<Canvas>()->WorldCamera(), &main);
    EXPECT_EQ(onTop.Get<Canvas>()->WorldCamera(), &App().Services().Resolve<Camera>(Game::CameraIds::Ui));
}

TEST_F(SmallComponentsTest, ARendererCameraFilmsOneCopyIntoOneTextureAtATime) {
    Start();
    const auto& drivers = Get<Game::SceneList<Game::Drivers::Driver>>();
    GameObject& studio = Scene().Create("Studio");
    GameObject& stand = studio.AddChild("Stand", {500, 0, 0});
    stand.SetLayer(Game::Layers::ShowDriver);
    Camera& camera = studio.Add<Camera>(Camera::Setup{});
    auto& filming = studio.Add<RendererCamera>(camera, stand.Transform());
    Scene().Launch(App().Services());

    filming.Init(drivers[0]->Object(), 64, 64);
    // A weak pointer watches the texture without keeping it alive; a shared one would make the
    // check for its release fail.
    const std::weak_ptr<Texture> first = filming.RenderTexture();
    // The second Init must replace both the copy and the texture: one child remains, named after
    // the second driver, and the picture takes the new size.
    filming.Init(drivers[1]->Object(), 128, 32);
    StepFrames(1);

    ASSERT_EQ(stand.Children().size(), 1u);
    const GameObject& copy = *stand.Children()[0];
    EXPECT_EQ(copy.Name(), "Cabbie Cole");
    // The layer is checked on a child of the copy, because a layer set on the top object alone
    // would not reach the parts below it.
    EXPECT_EQ(copy.Children().back()->Layer(), Game::Layers::ShowDriver);
    EXPECT_THAT(copy.Transform().Position(), IsAt({500, 0, 0}));
    EXPECT_TRUE(first.expired());
    EXPECT_EQ(camera.PictureSize(), Vec2(128, 32));
}

}  // namespace
