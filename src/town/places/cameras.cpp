/*
 * Builds the town's cameras from designer data. One rig object carries the main camera, the camera
 * brain, the screen claims and the part that frames the view, with the UI camera as its child. The
 * walking and driving viewpoints are objects of their own in the scene. The result refers to these
 * components and doesn't own them, so it must not outlive the scene's objects.
 */
#include "town/places/cameras.h"

#include "engine/render/camera_brain.h"
#include "engine/render/virtual_camera.h"
#include "engine/scene/camera.h"
#include "game/data/layers.h"
#include "town/ui/view_clear_of_hud.h"

namespace Town {
namespace {

using Game::Data::VirtualCamerasData;

// `follow` may be null, for a viewpoint that has nothing to follow yet. The distance goes through
// ReadPositive, unlike the other numbers.
VirtualCamera* BuildViewpoint(Scene& scene, std::string name, const DataNode& view, Transform* follow, int priority) {
    return &scene.Create(std::move(name))
                .Add<VirtualCamera>(VirtualCamera::Setup{.follow = follow,
                                                         .offset = view["aim"].AsVec3(),
                                                         .pitch = view["pitch"].AsFloat(),
                                                         .distance = ReadPositive(view["distance"]),
                                                         .priority = priority,
                                                         .smoothingSeconds = view["smoothing"].AsFloat(),
                                                         .lookAheadSeconds = view["lookAhead"].AsFloat()});
}

}  // namespace

Cameras BuildCameras(const Workshop& workshop, const DataNode& cameras, Transform& player,
                     const std::vector<RectTransform*>& edges) {
    Scene& scene = workshop.scene;
    GameObject& rig = scene.Create("MainCamera");
    // `shape` is a key under both "fieldOfView" and "axisDown", so each of them needs an entry for
    // "upright" and for "onItsSide".
    const auto framing = [&](const char* shape) {
        return ViewClearOfHud::Framing{.fieldOfView = cameras["fieldOfView"][shape].AsFloat(),
                                       .axisDown = cameras["axisDown"][shape].AsFloat()};
    };
    // Both cameras start out with this framing. The wide one is handed only to ViewClearOfHud.
    const ViewClearOfHud::Framing upright = framing("upright");
    // The mask leaves out the two show layers and keeps all others. Whatever is nearer than 4 or
    // farther than 200 is clipped.
    const Camera::Setup lens{.fieldOfView = upright.fieldOfView,
                             .axisDown = upright.axisDown,
                             .nearPlane = 4,
                             .farPlane = 200,
                             .layers = ~MaskOf(Game::Layers::ShowCar, Game::Layers::ShowDriver),
                             .background = workshop.models.Palette().Read(cameras["background"]),
                             .isMain = true};
    Camera& main = rig.Add<Camera>(lens);
    // Has the main camera's lens, so that a point in the world falls on the same spot of the
    // screen in both. Its mask is empty, so it draws no scene layer.
    Camera& ui = rig.AddChild("UICamera")
                     .Add<Camera>(Camera::Setup{
                         .fieldOfView = lens.fieldOfView, .axisDown = lens.axisDown, .layers = 0, .isOverlay = true});
    // Given both cameras, since their framing has to stay the same.
    ViewClearOfHud& framed = rig.Add<ViewClearOfHud>(ViewClearOfHud::Setup{
        .cameras = {&main, &ui}, .edges = edges, .upright = upright, .wide = framing("onItsSide")});
    // The walking viewpoint comes first and follows the player from the start. The driving one
    // begins with no target and the parked priority.
    return {.main = main,
            .ui = ui,
            .brain = rig.Add<CameraBrain>(cameras["blendSeconds"].AsFloat()),
            .claims = rig.Add<ScreenClaims>(),
            .framing = framed,
            .virtualCameras = {
                BuildViewpoint(scene, "PlayerCamera", cameras["walking"], &player, VirtualCamerasData::kPlayerPriority),
                BuildViewpoint(scene, "CarCamera", cameras["driving"], nullptr, VirtualCamerasData::kParkedPriority)}};
}

}  // namespace Town
