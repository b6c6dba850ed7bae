/*
 * Builds the surroundings of the maze missions, which all stand in one garden. The constructor
 * sets up an ornament for the time between games, and prepares the hedge templates and maze
 * settings that every mission shares. For each mission, BuildMaze then adds a floor and hedges of
 * the wanted size, and BuildFinish adds the goal. Floor and hedges use the same pitch and centre,
 * which keeps the paths on the tiles.
 */
#include "town/missions/hedge_garden.h"

#include "engine/physics/box_collider.h"
#include "engine/render/mesh_renderer.h"
#include "game/data/layers.h"
#include "town/models/mesh_builder.h"
#include "town/models/model_objects.h"
#include "town/templates/markers.h"

namespace Town {
namespace {

/// Far higher than the hedge looks, so that nobody steps onto it.
constexpr float kSolidHeight = 3;
/// The paving reaches this far beyond the outer hedge.
constexpr float kApron = 0.7f;
// Lower than the tiles, so that the two flat surfaces do not flicker where the tiles cover the
// apron.
constexpr float kApronHeight = 0.04f;
constexpr float kTileHeight = 0.06f;
/// Well inside the zone of the end cell's pick-up, which is therefore taken first.
constexpr Vec2 kFinishZone{0.8f, 0.8f};

/// Clears something away for as long as its own object is active.
class Replaces final : public Component {
public:
    explicit Replaces(GameObject& other) : _other(&other) {}

private:
    void OnEnable() override { _other->SetActive(false); }
    void OnDisable() override {
        // The other object may be gone by now, and the handle then tests false.
        if (_other) _other->SetActive(true);
    }

    Handle<GameObject> _other;
};

}  // namespace

HedgeGarden::HedgeGarden(const Workshop& workshop, const DataNode& garden)
    : _workshop(workshop),
      _garden(garden),
      _centre(workshop.ReadPlace(garden)),
      _ornament(workshop.scene.Create("GardenOrnament")) {
    _ornament.Transform().SetPosition(_centre);
    Show(_ornament, workshop.models, workshop.models.ReadName(garden["betweenGames"]));

    _settings.WallWidth = ReadPositive(garden["hedgeWidth"]);
    // A path is a whole number of hedge widths: a width of 0.5 and a factor of 3 give 1.5.
    _settings.TunnelWidth = _settings.WallWidth * static_cast<float>(garden["pathInHedgeWidths"].AsPositiveInt());
    // The number of cells comes with each mission's setup, so the maze must not generate itself on
    // start.
    _settings.IsCreateMazeOnStart = false;
    // The component's own plate lies off-centre under an odd number of cells.
    _settings.IsCreateGround = false;

    GameObject& shelf = workshop.scene.Create("HedgeTemplates");
    // Inactive, so that the templates below it are neither drawn nor collided with.
    shelf.SetActive(false);
    _settings.UseCustomWalls = true;
    // BuildBlock reads WallWidth, so the width has to be set before this.
    _settings.wallTemplate = &BuildBlock(shelf, garden["hedge"]);
    _settings.wallImpassTemplate = &BuildBlock(shelf, garden["hedgeEnd"]);
    _settings.wallCornerTemplate = &BuildBlock(shelf, garden["hedgeJoint"]);
    // Tees and crossings reuse the corner's block.
    _settings.wallTeeTemplate = _settings.wallCrossTemplate = _settings.wallCornerTemplate;
}

GameObject& HedgeGarden::BuildBlock(GameObject& shelf, const DataNode& model) const {
    const std::string name = _workshop.models.ReadName(model);
    const auto recipe = [mesh = _workshop.models.Mesh(name), width = _settings.WallWidth](GameObject& block) {
        block.Transform().SetLocalScale(Vec3(width));
        block.Add<MeshRenderer>(MeshRenderer::Setup{.mesh = mesh});
        // The block's scale also applies to its collider, so the height is divided by it first: at
        // a width of 0.5 it is 6, which scales back to 3. Raising the centre by half of that puts
        // the collider's foot at the block's origin.
        const float height = kSolidHeight / width;
        block.Add<BoxCollider>(BoxCollider::Setup{.size = {1, height, 1}, .center = kUp * (height / 2)});
    };
    return shelf.Scene().Build({name, recipe}, &shelf);
}

bool HedgeGarden::Fits(glm::ivec2 cells) const {
    // Both axes must fit. The apron is not counted, so the paving may reach kApron beyond the room
    // on each side.
    return glm::all(glm::lessThanEqual(Extent(cells), _garden["room"].AsVec2()));
}

Maze::GenerateMaze& HedgeGarden::BuildMaze(GameObject& mission, glm::ivec2 cells) const {
    mission.Add<Replaces>(_ornament);
    mission.AddChild("Floor", _centre)
        .Add<MeshRenderer>(MeshRenderer::Setup{.mesh = FloorMesh(cells), .castsShadows = false});
    // Along an axis with an even number of cells, a maze lies half a pitch short of its position.
    const Vec2 shift = Vec2(1 - cells % 2) * (Pitch() / 2);
    // The shift makes up for that: 4 by 5 cells at a pitch of 2 give (1, 0), half a pitch along
    // the even axis and nothing along the odd one.
    return mission.AddChild("Hedges", _centre + Vec3(shift.x, 0, shift.y)).Add<Maze::GenerateMaze>(_settings);
}

SharedMesh HedgeGarden::FloorMesh(glm::ivec2 cells) const {
    const DataNode colors = _garden["floor"];
    const Palette& palette = _workshop.models.Palette();
    const Color tiles[] = {palette.Read(colors["tile"]), palette.Read(colors["otherTile"])};
    MeshBuilder floor;
    // Twice kApron, once for each side.
    floor.At(kUp * kApronHeight).Flat(RectangleOutline(Extent(cells) + 2 * kApron), palette.Read(colors["apron"]));
    for (int column = 0; column < cells.x; ++column) {
        for (int row = 0; row < cells.y; ++row) {
            // Centres the grid on the floor's origin: 4 columns at a pitch of 2 stand at -3, -1, 1
            // and 3.
            const Vec2 place = (Vec2(column, row) - Vec2(cells - 1) / 2.0f) * Pitch();
            // Neighbours differ by one in column + row, so the two colours alternate as on a
            // chessboard.
            floor.At({place.x, kTileHeight, place.y}).Flat(RectangleOutline(Vec2(Pitch())), tiles[(column + row) % 2]);
        }
    }
    return floor.Build();
}

Game::Missions::MazeFinish& HedgeGarden::BuildFinish(GameObject& mission) const {
    GameObject& finish = mission.AddChild("Finish", _centre);
    Show(finish, _workshop.models, _workshop.models.ReadName(_garden["finish"]))
        .Transform()
        .SetLocalPosition(kUp * kTileHeight);
    // In ApplyLayerTable only the Player's row names WalkZone, so cars do not set off the finish.
    AddZone(finish, Game::Layers::WalkZone, kFinishZone);
    return finish.Add<Game::Missions::MazeFinish>();
}

}  // namespace Town
