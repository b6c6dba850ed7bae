/*
 * Builds small scenes, renders them offscreen and checks the colour of single pixels and the draw
 * statistics. A test names a point of the world; the fixture projects it through the main camera,
 * runs one frame, draws, and reads the pixel found there. Each such look therefore also moves the
 * game on by a frame. The statistics are those of the latest draw, so they have to be read right
 * after the look they are about.
 */
#include <gmock/gmock.h>

#include "engine/platform/offscreen.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/particle_system.h"
#include "engine/render/portrait.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/trail_renderer.h"
#include "engine/scene/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "support/engine_fixture.h"

namespace Engine {
namespace {

constexpr Color kRed{1, 0, 0}, kGreen{0, 1, 0}, kBlue{0, 0, 1};

/// A level white square that faces up.
SharedMesh Square(float side) {
    const auto mesh = std::make_shared<Mesh>();
    for (const Vec3 corner : {Vec3(-1, 0, -1), Vec3(-1, 0, 1), Vec3(1, 0, 1), Vec3(1, 0, -1)}) {
        mesh->vertices.push_back({corner * side / 2.0f, kUp, ToBytes(kWhite)});
        mesh->bounds.Include(mesh->vertices.back().position);
    }
    mesh->indices = {0, 1, 2, 0, 2, 3};
    return mesh;
}

MATCHER_P(LooksLike, color, "") {
    const Color32 expected = ToBytes(color);
    const glm::ivec4 seen(arg.r, arg.g, arg.b, arg.a);
    *result_listener << "which is " << seen.r << ' ' << seen.g << ' ' << seen.b << ' ' << seen.a;
    // The signed integers keep a difference such as 0 - 5 negative until abs() makes it 5. Each
    // channel, alpha included, may be off by at most 7.
    const glm::ivec4 error = glm::abs(seen - glm::ivec4(expected.r, expected.g, expected.b, expected.a));
    return glm::all(glm::lessThan(error, glm::ivec4(8)));
}

/// A camera that looks straight down on the origin, with north at the top, before a blue background.
class Drawing : public EngineFixture {
protected:
    // Runs after the members below are built, so the camera is already in the scene when the
    // screen gets its size. Pixels then go from 0 to 199 both ways.
    Drawing() { runtime.Screen().Resize({200, 200}); }

    Camera& AddCamera(const Camera::Setup& setup) {
        GameObject& object = scene.Create("Camera");
        object.Transform().SetPose({0, 30, 0}, FromEuler({90, 0, 0}));
        return object.Add<Camera>(setup);
    }

    GameObject& Place(Vec3 position, Layer layer = kDefaultLayer) {
        GameObject& object = scene.Create("Thing");
        object.Transform().SetPosition(position);
        object.SetLayer(layer);
        return object;
    }

    MeshRenderer& AddPatch(Vec3 position, float side, Color color, Layer layer = kDefaultLayer) {
        return Place(position, layer).Add<MeshRenderer>(MeshRenderer::Setup{Square(side), color, true});
    }

    void FillScreenWith(const Sprite& sprite) {
        GameObject& root = scene.Create("Screen");
        root.Add<Canvas>();
        root.AddChild("Picture").Add<Image>(Image::Setup{sprite});
    }

    Color32 Pixel(glm::ivec2 at) {
        // The frame lets the scene take in what the test has just changed before the picture is
        // drawn.
        StepFrames(1);
        offscreen.Draw(runtime);
        const Texture picture = offscreen.Picture();
        // Pixels lie row by row: in a picture 200 wide, {20, 3} is number 3 * 200 + 20 = 620. at()
        // throws for a point beyond the last pixel.
        return picture.pixels.at(at.y * picture.width + at.x);
    }

    Color32 ColorAt(Vec3 point) { return Pixel(Vec2(camera.WorldToScreen(point))); }

    Offscreen offscreen{RenderQuality::Fast};
    // The initializer needs the scene, which belongs to the base class and so exists by now.
    Camera& camera = AddCamera({.layers = MaskOf(kDefaultLayer), .background = kBlue, .isMain = true});
};

TEST_F(Drawing, ShadowsFallAwayFromTheSunUntilTheyAreSwitchedOff) {
    // The light moves one unit along x for each unit it falls, so a patch at height 10 throws its
    // shadow ten units further along x.
    const Daylight daylight{.direction = {1, -1, 0}};
    Light& light = Place(kZero).Add<Light>(daylight);
    Place(kZero).Add<MeshRenderer>(MeshRenderer::Setup{.mesh = Square(100), .castsShadows = false});
    // One caster is small enough to be merged, the other is drawn by itself; the camera sees neither.
    const MeshRenderer& caster = AddPatch({-15, 10, 5}, 3, kRed);
    // The small patch shades x from -6.5 to -3.5 and z from 3.5 to 6.5; this one shades x from -18
    // to 2 and z from -22 to -2. The points looked at below lie in neither shadow, in the first
    // and in the second.
    AddPatch({-18, 10, -12}, 20, kRed);

    const Color32 sunlit = ColorAt({5, 0, 5});
    EXPECT_FALSE(caster.IsVisible());
    EXPECT_GT(sunlit.r, ToBytes(daylight.sky).r + 50);
    EXPECT_THAT(ColorAt({-5, 0, 5}), LooksLike(daylight.sky));
    EXPECT_THAT(ColorAt({-5, 0, -5}), LooksLike(daylight.sky));

    light.SetShadows(LightShadows::None);
    // Compared exactly, without the matcher's tolerance: the same white ground under the same
    // light has to give the same bytes.
    EXPECT_EQ(ColorAt({-5, 0, 5}), sunlit);
}

TEST_F(Drawing, CamerasShowTheirOwnLayersByDepthAndStack) {
    const MeshRenderer& near = AddPatch({0, 5, 0}, 8, kRed);
    const MeshRenderer& other = AddPatch(kZero, 2, kGreen, 1);
    // On the red patch, which reaches to x = 4, but past the green one, which ends at x = 1.
    const Vec3 beside{3, 5, 0};
    EXPECT_THAT(ColorAt(kZero), LooksLike(kRed));
    EXPECT_TRUE(near.IsVisible());
    EXPECT_FALSE(other.IsVisible());

    Camera& overlay = AddCamera({.layers = MaskOf(1), .isOverlay = true});
    EXPECT_THAT(ColorAt(kZero), LooksLike(kRed));
    // An overlay camera shows only once it is in the stack of another. The green patch then covers
    // the red one, although the red one is five units nearer to the camera.
    camera.Stack().emplace_back(&overlay);
    EXPECT_THAT(ColorAt(kZero), LooksLike(kGreen));
    EXPECT_THAT(ColorAt(beside), LooksLike(kRed));

    // The greater depth puts this camera over the others. It clears the screen to black and
    // doesn't have the red patch in its layers, so the one draw call left is for the green patch.
    AddCamera({.layers = MaskOf(1), .background = kBlack, .depth = 1});
    EXPECT_THAT(ColorAt(beside), LooksLike(kBlack));
    EXPECT_EQ(offscreen.Stats().drawCalls, 1) << "the hidden cameras should not be drawn";
}

TEST_F(Drawing, SmallMeshesShareADrawCallAndUnseenOnesAreCulled) {
    // The patches fill x from -7 to 7 and z from -5 to 4 with gaps between them. One differs in
    // colour, so meshes that share a draw call must still keep their own colours.
    for (int i = 0; i < 150; ++i) AddPatch(Vec3(i % 15 - 7, 0, i / 15 - 5), 0.8f, i == 0 ? kGreen : kRed);
    AddPatch({500, 0, 0}, 1, kRed);
    // A negative scale reverses the winding of the triangles, which would turn the face away from
    // the camera if the renderer didn't allow for it.
    AddPatch({0, 0, 8}, 2, kGreen).Transform().SetLocalScale({-1, 1, 1});

    EXPECT_THAT(ColorAt({-7, 0, -5}), LooksLike(kGreen));
    EXPECT_THAT(ColorAt({7, 0, 4}), LooksLike(kRed));
    EXPECT_THAT(ColorAt({0, 0, 8}), LooksLike(kGreen)) << "a mirrored mesh still faces up";
    EXPECT_EQ(offscreen.Stats().drawCalls, 1);
    // The 150 patches and the mirrored one have two triangles each; the patch at x = 500 adds
    // none.
    EXPECT_EQ(offscreen.Stats().triangles, 2 * 151);
}

TEST_F(Drawing, ACameraWithATargetTextureShowsOnlyThroughIt) {
    AddPatch({0, 0, 5}, 4, kGreen, 1);
    const auto texture = std::make_shared<RenderTexture>(64, 64, 2);
    AddCamera({.layers = MaskOf(1), .depth = 1}).SetTargetTexture(texture);
    // Were the second camera drawn to the screen, its greater depth would put the green patch
    // here.
    EXPECT_THAT(ColorAt({0, 0, 5}), LooksLike(kBlue));

    // Both cameras share one pose and the texture covers the whole square screen, so a point of
    // the world lies at the same place in either view.
    FillScreenWith(Sprite::Whole(texture));
    EXPECT_THAT(ColorAt({0, 0, 5}), LooksLike(kGreen));
    EXPECT_THAT(ColorAt({0, 0, -5}), LooksLike(kBlue));
}

TEST_F(Drawing, APortraitFramesItsModelOnAClearBackground) {
    // Seen from above, the turned square points its corners at the four edges of the picture. Its
    // tiny size and distant place must not show, because the portrait fits its view to the model.
    const Mat4 farAwayDiamond = Compose({40, 3, -9}, AngleAxis(45, kUp));
    FillScreenWith(MakePortrait({{Square(0.1f), farAwayDiamond, kRed}}, {.yaw = 0, .pitch = 90}));

    for (const glm::ivec2 tip : {glm::ivec2(15, 100), {185, 100}, {100, 15}, {100, 185}}) {
        EXPECT_THAT(Pixel(tip), LooksLike(kRed));
    }
    // This pixel is 80 + 80 = 160 steps from the centre, while a diamond that just touches the
    // edges covers no more than 100.
    EXPECT_THAT(Pixel({20, 20}), LooksLike(kBlue));
}

TEST_F(Drawing, ASpriteIsClippedToItsWindowHiddenByMeshesAndFollowsItsTexture) {
    const auto texture = std::make_shared<Texture>(70, 70);
    std::ranges::fill(texture->pixels, ToBytes(kGreen));
    GameObject& frame = Place(kZero);
    frame.Transform().SetEulerAngles({90, 0, 0});
    // The symbol spans z from -2 to 6 and its window z from -4 to 4, so it shows from -2 to 4: z =
    // 3 is in view and z = 5 is cut off.
    SpriteRenderer& symbol =
        frame.AddChild("Symbol", {0, 2, 0})
            .Add<SpriteRenderer>(SpriteRenderer::Setup{
                .sprite = Sprite::Whole(texture), .size = {8, 8}, .clip = {{&frame.Transform(), {-4, -4, 8, 8}}}});
    AddPatch({3, 1, 0}, 2, kRed);

    EXPECT_THAT(ColorAt({0, 0, 3}), LooksLike(kGreen));
    EXPECT_THAT(ColorAt({0, 0, 5}), LooksLike(kBlue));
    EXPECT_THAT(ColorAt({3, 1, 0}), LooksLike(kRed));

    // Row 0 lies at z = -2 and each row takes 8/70 of a unit, so row 35 begins at z = 2. The look
    // at z = 3 meets row 43, now black, and the one at z = 0 meets row 17, still green.
    std::fill(texture->pixels.begin() + 35 * 70, texture->pixels.end(), ToBytes(kBlack));
    ++texture->revision;
    EXPECT_THAT(ColorAt({0, 0, 3}), LooksLike(kBlack));
    EXPECT_THAT(ColorAt({0, 0, 0}), LooksLike(kGreen));

    // What a picture says it changed is sent, across the bands it spans, and the rest stays as it was; a change
    // that doesn't say where has the whole picture looked over again.
    for (const bool mipmaps : {true, false}) {
        SCOPED_TRACE(mipmaps);
        const auto picture = std::make_shared<Texture>(70, 70);
        picture->needsMipmaps = mipmaps;
        std::ranges::fill(picture->pixels, ToBytes(kGreen));
        symbol.SetSprite(Sprite::Whole(picture));
        EXPECT_THAT(ColorAt({-2, 0, 1}), LooksLike(kGreen));

        // Rows 24 to 49 cover z from 0.74 to 3.71, and columns 0 to 34 cover x below 0. Looks at z
        // = 1 and 3 meet rows 26 and 43; those at z = 0 and 4 meet rows 17 and 52, outside the
        // change.
        for (int row = 24; row < 50; ++row) std::fill_n(&picture->pixels[row * 70], 35, ToBytes(kRed));
        // The last two numbers are the column and the row just past the change.
        picture->Changed({0, 24, 35, 50});
        EXPECT_THAT(ColorAt({-2, 0, 1}), LooksLike(kRed));
        EXPECT_THAT(ColorAt({-2, 0, 3}), LooksLike(kRed));
        EXPECT_THAT(ColorAt({2, 0, 1}), LooksLike(kGreen));
        EXPECT_THAT(ColorAt({-2, 0, 0}), LooksLike(kGreen));
        EXPECT_THAT(ColorAt({-2, 0, 4}), LooksLike(kGreen));

        std::fill(picture->pixels.begin(), picture->pixels.begin() + 20 * 70, ToBytes(kWhite));
        // This change names no place, and the call after it names only row 60. The white rows 0 to
        // 19 must still arrive, as the look at row 17 shows.
        ++picture->revision;
        picture->Changed({0, 60, 70, 61});
        EXPECT_THAT(ColorAt({0, 0, 0}), LooksLike(kWhite));
        EXPECT_THAT(ColorAt({-2, 0, 1}), LooksLike(kRed));
    }
}

TEST_F(Drawing, AScreenCanvasBelowZeroLiesOverTheWorldsCanvasesUpToZeroAndUnderThoseAbove) {
    const auto paint = [](Color color) {
        const auto texture = std::make_shared<Texture>(4, 4);
        std::ranges::fill(texture->pixels, ToBytes(color));
        return Sprite::Whole(texture);
    };
    GameObject& low = scene.Create("Low");
    low.Add<Canvas>(Canvas::Setup{.sortOrder = -1});
    low.AddChild("Picture").Add<Image>(Image::Setup{paint(kRed)});
    for (const auto& [order, x, color] : {std::tuple{0, -5.0f, kWhite}, {1, 5.0f, kGreen}}) {
        GameObject& sign = Place({x, 1, 0});
        sign.Transform().SetEulerAngles({90, 0, 0});
        // 400 canvas units times 0.01 make a patch 4 units wide, so the two signs, 10 units apart,
        // don't overlap.
        sign.Transform().SetLocalScale(Vec3(0.01f));
        sign.Add<Canvas>(Canvas::Setup{.space = CanvasSpace::World, .sortOrder = order});
        GameObject& patch = sign.AddChild("Patch");
        // With both anchors at one point the parent's size adds nothing, and sizeDelta is the
        // whole size.
        patch.Add<RectTransform>(
            RectTransform::Setup{.anchorMin = {0, 0}, .anchorMax = {0, 0}, .sizeDelta = {400, 400}});
        patch.Add<Image>(Image::Setup{paint(color)});
    }

    EXPECT_THAT(ColorAt({-5, 1, 0}), LooksLike(kRed));
    EXPECT_THAT(ColorAt({5, 1, 0}), LooksLike(kGreen));
}

TEST_F(Drawing, ATrailMarksOnlyWhereItEmittedAndFadesAway) {
    auto& trail = Place({-9, 0, 0}).Add<TrailRenderer>(TrailRenderer::Setup{.width = 1, .opacity = 1, .seconds = 2});
    for (int x = -9; x <= 9; ++x) {
        // Emission stops for x = -1, 0 and 1, which leaves a gap around the origin.
        trail.SetEmitting(std::abs(x) >= 2);
        trail.Transform().SetPosition(Vec3(x, 0, 0));
        StepFrames(1);
    }
    EXPECT_THAT(ColorAt({-5, 0, 0}), LooksLike(kBlack));
    EXPECT_THAT(ColorAt(kZero), LooksLike(kBlue));
    EXPECT_THAT(ColorAt({5, 0, 0}), LooksLike(kBlack));

    // By now even the newest piece of the trail is older than its two seconds.
    StepSeconds(2);
    EXPECT_THAT(ColorAt({5, 0, 0}), LooksLike(kBlue));
}

TEST_F(Drawing, ABurstPlaysOutWithoutTouchingTheGamesLuck) {
    // Equal ends of a range fix the value: each particle lives one second and is 3 wide. At a
    // speed of at most 1 the burst still covers the origin after 0.2 seconds.
    auto& burst = Place(kZero).Add<ParticleSystem>(
        ParticleSystem::Setup{.colors = {kRed}, .burst = 30, .seconds = {1, 1}, .speed = {0, 1}, .size = {3, 3}});
    // A copy, which stays at the state before the burst. If the burst drew a number from the
    // scene's own generator, the two would differ in the last check.
    Random untouched = scene.Random();
    EXPECT_THAT(ColorAt(kZero), LooksLike(kBlue));

    burst.Play();
    StepSeconds(0.2f);
    EXPECT_TRUE(burst.IsPlaying());
    EXPECT_THAT(ColorAt(kZero), LooksLike(kRed));

    StepSeconds(1);
    EXPECT_FALSE(burst.IsPlaying());
    EXPECT_THAT(ColorAt(kZero), LooksLike(kBlue));
    EXPECT_EQ(scene.Random().Range(0, 1 << 30), untouched.Range(0, 1 << 30));
}

}  // namespace
}  // namespace Engine
