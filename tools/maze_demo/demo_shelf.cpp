/*
 * Makes the small set of meshes and coloured templates that the demo's mazes and markers are
 * copied from. Each template is built under one inactive object in the scene, from a shared white
 * mesh, a tint out of the palette and a scale. The templates belong to the scene, so they stay
 * after the shelf that made them is gone, which the demo relies on.
 */
#include "demo_shelf.h"

#include "engine/render/mesh_renderer.h"
#include "town/models/mesh_builder.h"

namespace Tools {
namespace {

using Town::MeshBuilder;

constexpr int kRoundSides = 8;
constexpr float kPlateSide = 10;
constexpr float kCeilingOpacity = 0.45f;

// The meshes are white, to be tinted. Blocks and markers get turned over, so they keep their undersides.

SharedMesh Cube() {
    MeshBuilder mesh(MeshBuilder::Undersides::Keep);
    mesh.At(kUp * -0.5f).Box(kOne, kWhite);
    return mesh.Build();
}

SharedMesh Turned(const std::vector<Vec2>& profile) {
    MeshBuilder mesh(MeshBuilder::Undersides::Keep);
    mesh.Lathe(profile, kRoundSides, kWhite);
    return mesh.Build();
}

SharedMesh Ball() {
    // Each point is a distance from the axis and a height. 0.35 is about 0.5 times the cosine of
    // 45 degrees, so the outline is half an octagon with a radius of 0.5.
    return Turned({{0, -0.5f}, {0.35f, -0.35f}, {0.5f, 0}, {0.35f, 0.35f}, {0, 0.5f}});
}

/// Stands on its origin and points up, which at a spawn point is away from the wall.
SharedMesh Cone() {
    return Turned({{0, 0}, {0.5f, 0}, {0, 1}});
}

/// A little above its position, so that a ceiling does not flicker against the tops of the walls.
SharedMesh Plate() {
    MeshBuilder mesh;
    mesh.At(kUp * 0.03f).Flat(Town::RectangleOutline(Vec2(kPlateSide)), kWhite);
    return mesh.Build();
}

}  // namespace

DemoShelf::DemoShelf(Scene& scene, const Town::Palette& palette)
    : _shelf(scene.Create("Templates")), _palette(palette) {
    // Templates added below stay out of the picture because their parent is inactive.
    _shelf.SetActive(false);
}

GameObject& DemoShelf::Add(std::string name, const SharedMesh& mesh, Color color, Vec3 scale) const {
    // Captures by value, so the recipe holds its own share of the mesh and does not depend on the
    // arguments of this call.
    const auto recipe = [=](GameObject& object) {
        object.Transform().SetLocalScale(scale);
        object.Add<MeshRenderer>(MeshRenderer::Setup{.mesh = mesh, .tint = color});
    };
    return _shelf.Scene().Build({std::move(name), recipe}, &_shelf);
}

Maze::MazeSettings DemoShelf::MazeTemplates() const {
    // Seven templates share the one cube and two share the one plate, and the tint alone tells
    // them apart.
    const SharedMesh cube = Cube(), plate = Plate();
    // A copy, so that the lower opacity applies to the ceiling and leaves the palette's own colour
    // alone.
    Color glass = _palette["glass"];
    glass.a = kCeilingOpacity;
    return {.wallTemplate = &Add("Wall", cube, _palette["hedge"]),
            .wallTeeTemplate = &Add("Tee", cube, _palette["teal"]),
            .wallCrossTemplate = &Add("Cross", cube, _palette["purple"]),
            .wallImpassTemplate = &Add("WallEnd", cube, _palette["pink"]),
            .wallCornerTemplate = &Add("Corner", cube, _palette["lime"]),
            .groundTemplate = &Add("Ground", plate, _palette["paving_light"]),
            .ceilingTemplate = &Add("Ceiling", plate, glass),
            .StartWallTemplate = &Add("EntryWall", cube, _palette["blue"]),
            .EndWallTemplate = &Add("ExitWall", cube, _palette["red"])};
}

Maze::UIControl::Setup DemoShelf::Markers(GameObject& mazeContainer) const {
    // The cube and the ball measure one unit across, so each scale below is also the marker's
    // size: the grid marker is 0.7 wide and 1.6 tall, and the room marker is a slab only 0.1
    // thick.
    const SharedMesh cube = Cube(), ball = Ball();
    return {.MazeContainer = mazeContainer,
            .wayIndicator = Add("WayMarker", ball, _palette["orange"], Vec3(1.2f)),
            .gridIndicator = Add("GridMarker", ball, _palette["navy"], {0.7f, 1.6f, 0.7f}),
            .impassIndicator = Add("ImpassMarker", cube, _palette["magenta"], {1.3f, 0.5f, 1.3f}),
            .crossIndicator = Add("CrossMarker", cube, _palette["purple"], {1.3f, 0.5f, 1.3f}),
            .roomIndicator = Add("RoomMarker", cube, _palette["sky"], {2, 0.1f, 2}),
            .roomIntranceIndicator = Add("EntranceMarker", cube, _palette["yellow"], {0.8f, 1.2f, 0.8f}),
            .spawnPosIndicator = Add("SpawnMarker", Cone(), _palette["coral"], Vec3(0.7f)),
            .startIndicator = Add("StartMarker", ball, _palette["blue"], Vec3(2)),
            .stopIndicator = Add("StopMarker", ball, _palette["red"], Vec3(2))};
}

const GameObject& DemoShelf::HexagonWall() const {
    return Add("HexagonWall", Cube(), _palette["cream"], {1, 1, 0.8f});
}

}  // namespace Tools
