/*
 * Drives a CameraBrain frame by frame and checks where the real camera ends up as virtual cameras
 * compete by priority and follow their targets. The fixture runs one frame, which puts the camera
 * on the walker at x 0; raising the priority of the car's view then sends it towards x 100. The
 * last test moves the same camera to see how shadow maps are fitted to it.
 */
#include "engine/render/camera_brain.h"

#include "engine/render/shadow_view.h"
#include "engine/scene/camera.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

/// A walker and a car 100 m apart, each watched by a virtual camera. The walker's is the live one.
class Cameras : public EngineFixture {
protected:
    Cameras() {
        car.SetPosition({100, 0, 0});
        StepFrames(1);
    }

    VirtualCamera& Watch(const VirtualCamera::Setup& setup) { return scene.Create("View").Add<VirtualCamera>(setup); }
    float CameraX() const { return camera.Transform().Position().x; }

    void Drive(float seconds, float frameSeconds) {
        // Rounding keeps the number of frames right even if the division comes out just below a
        // whole number.
        for (long i = 0; i < std::lround(seconds / frameSeconds); ++i) {
            car.SetPosition(car.Position() + kRight * 20.0f * frameSeconds);
            runtime.Frame(frameSeconds);
        }
    }

    Transform& walker = scene.Create("Walker").Transform();
    Transform& car = scene.Create("Car").Transform();
    VirtualCamera& walkerView = Watch({.follow = &walker, .priority = 1});
    VirtualCamera& carView = Watch({.follow = &car, .lookAheadSeconds = 0.4f});
    Camera& camera = scene.Create("Camera").Add<Camera>(Camera::Setup{});
    CameraBrain& brain = camera.Object().Add<CameraBrain>(1.0f);
};

TEST_F(Cameras, TheFirstFrameCutsAndLaterSwitchesBlendUnlessToldToCut) {
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreen(kZero)), runtime.Screen().Size() / 2.0f), 0.1f);

    carView.SetPriority(2);
    // The blend takes the 1 s given to the brain, so half of that brings the camera half of the
    // 100 m.
    StepSeconds(0.5f);
    EXPECT_NEAR(CameraX(), 50, 1);

    carView.SetPriority(0);
    StepFrames(1);
    EXPECT_NEAR(CameraX(), 50, 1) << "turning back in mid-blend must not jump";
    StepSeconds(1);
    EXPECT_EQ(CameraX(), 0);

    brain.SetDefaultBlend(CameraBlend::Cut);
    carView.SetPriority(2);
    StepFrames(1);
    EXPECT_EQ(CameraX(), 100);
}

TEST_F(Cameras, FollowingLeadsAlikeAtAnyFrameRateAndSnapsToATeleport) {
    brain.SetDefaultBlend(CameraBlend::Cut);
    carView.SetPriority(2);
    std::vector<float> leads;
    for (const float frameSeconds : {1.0f / 20, 1.0f / 60, 1.0f / 144}) {
        // The car jumps back 150 m in the first round and 20 m in the later ones, while its
        // largest driven step is 1 m, at 20 frames a second. The jump must leave no lead behind,
        // or the rounds would not start alike.
        car.SetPosition({-50, 0, 0});
        StepFrames(1);
        EXPECT_EQ(CameraX(), -50);
        Drive(1, frameSeconds);
        leads.push_back(CameraX() - car.Position().x);
    }
    EXPECT_GT(leads[0], 3);
    EXPECT_NEAR(leads[0], leads[1], 0.01f);
    EXPECT_NEAR(leads[0], leads[2], 0.01f);

    const float lastX = CameraX();
    scene.DestroyImmediate(car.Object());
    StepFrames(2);
    EXPECT_EQ(CameraX(), lastX);
}

TEST_F(Cameras, ShadowsKeepTheirPlaceOnTheTexelGridAsTheCameraTravels) {
    constexpr int kMapSize = 1024;
    const auto texelOfAFixedPoint = [&] {
        const ShadowView view = ShadowView::Fit(camera, {Vec3(-500), Vec3(500)}, {0.5f, -0.8f, 0.3f}, kMapSize);
        // Projected coordinates run from -1 to 1 across the map, so half the map size turns them
        // into texels.
        return Vec2(view.viewProjection * Vec4(1.3f, 0, 2.1f, 1)) * (kMapSize / 2.0f);
    };
    const Vec2 first = texelOfAFixedPoint();
    for (int frame = 0; frame < 30; ++frame) {
        walker.SetPosition(walker.Position() + Vec3(0.07f, 0, 0.11f));
        StepFrames(1);
        const Vec2 shift = texelOfAFixedPoint() - first;
        EXPECT_LT(glm::distance(shift, glm::round(shift)), 0.01f);
    }
    // Without this a map that stood still would pass as well, with a shift of zero in every frame.
    EXPECT_GT(glm::distance(texelOfAFixedPoint(), first), 10);
}

}  // namespace
}  // namespace Engine
