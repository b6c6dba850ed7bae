/*
 * Checks the components that turn a maze model into scene objects: GenerateMaze and its twin
 * GenerateMaze_editor, which watches its own settings and rebuilds when they change. The tests
 * fill the settings, start a component and compare the template copies found under it with the
 * positions held by the model. GenerateMaze needs a frame to shed old objects and half a second
 * for a scheduled maze, so the tests step before they look. The twin removes its objects
 * immediately.
 */
#include "maze/generate_maze.h"

#include "engine/core/error.h"
#include "maze/generate_maze_editor.h"
#include "maze/maze_scene_fixture.h"

namespace {

using namespace Maze;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// The bodies are empty because the two classes only split the tests into suites.
class MazeDrawing : public MazeSceneFixture {};
class MazeTwin : public MazeSceneFixture {};

TEST_F(MazeDrawing, ReplacesItsMazeAndAnnouncesEachDrawingOnce) {
    settings.IsCreateMazeOnStart = false;
    auto& maze = Started<GenerateMaze>(settings);
    EXPECT_THAT(maze.Object().Children(), IsEmpty());
    int drawings = 0;
    maze.MazeDrawed.Subscribe(lifetime, [&] { ++drawings; });
    maze.Transform().SetPosition({7, 0, 7});
    maze.startPos = {100, 0, 50};

    // Both mazes are drawn within one frame, which gives two announcements but must leave only the
    // blocks of the second. The step lets the objects of the first go.
    maze.GenerateNewMaze(8, 8);
    maze.GenerateNewMaze(5, 5);
    StepFrames(1);
    EXPECT_EQ(drawings, 2);
    EXPECT_EQ(Places(maze, "Wall"), maze.GetWallArray());
    // Places follow startPos, and moving the object to (7, 0, 7) has no effect. Cells lie 2 m
    // apart, so the 5 by 5 maze begins two cells before 100, at 96, and ends two cells after it,
    // at 104.
    EXPECT_EQ(maze.GetCenterPositionOfStartCell(), Vec3(96, 0, 46));
    EXPECT_EQ(maze.GetCenterPositionOfEndCell(), Vec3(104, 0, 54));
    EXPECT_THAT(Places(maze, "Ground"), ElementsAre(Vec3(99, -0.5f, 49)));
    EXPECT_THAT(Copies(maze, "Ceiling"), IsEmpty());

    maze.UnDrawMaze();
    StepFrames(1);
    EXPECT_THAT(maze.Object().Children(), IsEmpty());
    // Removing the drawing keeps the model, so the maze counts as generated until DeleteMaze drops
    // it.
    EXPECT_TRUE(maze.IsGenerated());
    maze.DeleteMaze();
    EXPECT_FALSE(maze.IsGenerated());
}

TEST_F(MazeDrawing, OnlyTheFirstMazeLacksRoomsAndTakesItsDepthFromTheWall) {
    settings.wallTemplate = &Original("Wall", {1, 4, 1});
    settings.MazeHeight = 6;
    settings.IsCreateCeiling = settings.CreateRooms = settings.UseSeed = true;
    settings.RoomCount = 1;
    auto& maze = Started<GenerateMaze>(settings);
    EXPECT_THAT(maze.GetRoomInformation(), IsEmpty());
    // The wall is 4 high, which puts the ground 2 below the middle and the ceiling 2 above it. The
    // scale is a tenth of the side: 10 cells of 2 m give 2, and 6 cells give 1.2.
    EXPECT_EQ(maze.Ground()->Transform().Position().y, -2);
    EXPECT_EQ(maze.Ceiling()->Transform().Position().y, 2);
    EXPECT_EQ(maze.Ceiling()->Transform().LocalScale(), Vec3(2, 1, 1.2f));

    maze.TunnelWidth = 3;
    maze.GenMaze();
    EXPECT_THAT(maze.GetRoomInformation(), SizeIs(1));
    EXPECT_EQ(maze.Ground()->Transform().Position().y, -0.5f);
    // A tunnel of 3 would make 10 cells 40 m wide and the scale 4, so a scale of 2 shows that the
    // later change was not taken up.
    EXPECT_EQ(maze.Ground()->Transform().LocalScale().x, 2) << "the widths are fixed at the start";
}

TEST_F(MazeDrawing, ChoosesTemplatesByShapeAndLeavesOutThoseThatAreMissing) {
    settings.UseCustomWalls = settings.UseSeed = true;
    settings.wallTeeTemplate = &Original("Tee");
    settings.wallImpassTemplate = &Original("End");
    settings.wallCrossTemplate = &Original("Cross");
    settings.MazeWidth = settings.MazeHeight = 20;
    auto& maze = Started<GenerateMaze>(settings);

    // Collects block positions in model order for a range of shapes, so it relies on related
    // shapes standing next to each other in WALL_TYPES. A shape that does not occur fails the
    // test, because two empty lists would match and prove nothing.
    const auto blocksOfTypes = [&](WALL_TYPES first, WALL_TYPES last) {
        std::vector<Vec3> places;
        for (const WallSkeleton& block : maze.GetWallsInformation()) {
            if (block.wallType >= first && block.wallType <= last) places.push_back(block.position);
        }
        EXPECT_FALSE(places.empty());
        return places;
    };
    using enum WALL_TYPES;
    EXPECT_EQ(Places(maze, "Wall"), blocksOfTypes(HORIZONTAL, VERTICAL));
    EXPECT_EQ(Places(maze, "Tee"), blocksOfTypes(TEE_LEFT, TEE_BOT));
    EXPECT_EQ(Places(maze, "Cross"), blocksOfTypes(CROSSROAD, CROSSROAD));
    EXPECT_EQ(Places(maze, "End"), blocksOfTypes(VERTICAL_IMPASS_TOP, HORIZONTAL_IMPASS_RIGHT));

    // Corners had no template up to here, which did not keep the other shapes from being drawn.
    maze.SetCornerWallType(&Original("Corner"));
    maze.GenMaze();
    StepFrames(1);
    EXPECT_EQ(Places(maze, "Corner"), blocksOfTypes(CORNER_TOP_LEFT, CORNER_BOT_RIGHT));

    // No block is drawn in this mode, although the outer ring alone would take 160: four sides of
    // 41 blocks, with the corners counted once.
    maze.MazeMode = GenerateMaze::MazeGeneratorMode::WihtoutTemplates;
    maze.GenMaze();
    StepFrames(1);
    EXPECT_THAT(maze.Object().Children(), SizeIs(1));
}

TEST_F(MazeDrawing, EntryAndExitWallsStandStraightWhileOtherBlocksTurnExceptInTheTwin) {
    settings.MazeWidth = settings.MazeHeight = 1;
    settings.StartWallTemplate = &Original("Entry");
    settings.EndWallTemplate = &Original("Exit");
    const auto& plain = Started<GenerateMaze>(settings);
    // A single cell is ringed by 3 * 3 - 1 = 8 blocks.
    ASSERT_THAT(Copies(plain, "Wall"), SizeIs(8));
    EXPECT_TRUE(IsTurnedTo(*Copies(plain, "Wall")[0], {}));

    settings.UseStartEndWall = true;
    const auto& maze = Started<GenerateMaze>(settings);
    // Entry and exit take three blocks each, which leaves two of the eight as ordinary walls.
    // These turn once UseStartEndWall is on, while the twin leaves them straight with the same
    // settings.
    EXPECT_THAT(Places(maze, "Entry"), ElementsAre(Vec3(-1, 0, -1), Vec3(0, 0, -1), Vec3(1, 0, -1)));
    ASSERT_THAT(Places(maze, "Exit"), ElementsAre(Vec3(-1, 0, 1), Vec3(0, 0, 1), Vec3(1, 0, 1)));
    EXPECT_TRUE(IsTurnedTo(*Copies(maze, "Exit")[0], {}));
    EXPECT_TRUE(IsTurnedTo(*Copies(maze, "Wall").at(0), {0, 90, 90}));
    EXPECT_TRUE(IsTurnedTo(*Copies(Started<GenerateMaze_editor>(settings), "Wall").at(0), {}));
}

TEST_F(MazeDrawing, ScheduledMazesComeHalfASecondLater) {
    auto& maze = Started<GenerateMaze>(settings);
    maze.ClearAndGenerateNewMaze(3, 4);
    // Looks just before and just after the half second: the old maze is already gone at 0.45
    // seconds, and the new 3 * 4 = 12 cells are there at 0.55.
    StepSeconds(0.45f);
    EXPECT_THAT(maze.Object().Children(), IsEmpty());
    StepSeconds(0.1f);
    EXPECT_THAT(maze.GetListOfMazeCells(), SizeIs(12));

    const Vec3 position(20, 0, -8);
    // This reference model is built at once from the size, position and seed passed below, so
    // equal blocks mean that the scheduled mazes used those arguments.
    const MazeSkeleton expected(scene.Random(), position, 6, 7, 1, 1, 0, 1, true, 42, true);
    auto& twin = Started<GenerateMaze_editor>(settings);
    maze.GeneratemazeWithSeed(6, 7, position, 42);
    twin.GeneratemazeWithSeed(6, 7, position, 42);
    StepSeconds(0.45f);
    EXPECT_THAT(maze.GetListOfMazeCells(), SizeIs(12));
    EXPECT_THAT(twin.GetListOfMazeCells(), SizeIs(100)) << "the twin takes the new settings when it rebuilds";
    StepSeconds(0.1f);
    EXPECT_EQ(Places(maze, "Wall"), expected.GetWallArray());
    EXPECT_EQ(Places(twin, "Wall"), expected.GetWallArray());
}

TEST_F(MazeDrawing, StartsWithoutTemplatesButRefusesUseBeforeItsStart) {
    auto& maze = scene.Create("Early").Add<GenerateMaze>(MazeSettings{});
    // Adding a component does not start it; the next frame does. Until then GenMaze throws, and
    // afterwards a maze is generated even without templates, with nothing to draw.
    EXPECT_THROW(maze.GenMaze(), Engine::FatalError);
    StepFrames(1);
    EXPECT_TRUE(maze.IsGenerated());
    EXPECT_THAT(maze.Object().Children(), IsEmpty());
}

TEST_F(MazeTwin, AlwaysStartsWithAMazeAtItsPosition) {
    settings.IsCreateMazeOnStart = false;
    settings.CreateRooms = settings.UseSeed = true;
    settings.RoomCount = 1;
    settings.startPos = {30, 0, 0};
    // Unlike GenerateMaze, the twin builds a maze although IsCreateMazeOnStart is off, and its
    // first maze already has rooms.
    auto& twin = Started<GenerateMaze_editor>(settings);
    EXPECT_THAT(twin.GetRoomInformation(), SizeIs(1));
    EXPECT_THAT(Places(twin, "Ground"), ElementsAre(Vec3(29, -0.5f, -1)));

    twin.UnDrawMaze();
    EXPECT_THAT(twin.Object().Children(), IsEmpty()) << "without waiting for the end of the frame";
}

TEST_F(MazeTwin, RebuildsOnceForEachChangeThatMatters) {
    auto& twin = Started<GenerateMaze_editor>(settings);
    // A rebuild destroys the old ground, which empties the handle, so an empty handle after one
    // frame means a rebuild. The handle is taken anew for each change.
    const auto rebuildsAfter = [&](const std::function<void()>& change) {
        const Engine::Handle<GameObject> ground = twin.Ground();
        change();
        StepFrames(1);
        return !ground;
    };
    EXPECT_TRUE(rebuildsAfter([&] { twin.MazeWidth = 12; }));
    // An idle frame must not rebuild, which shows that the change before it was remembered as
    // handled.
    EXPECT_FALSE(rebuildsAfter([] {}));
    EXPECT_TRUE(rebuildsAfter([&] { twin.TunnelWidth = 4; }));
    // 12 cells of 4 + 1 = 5 m make 60 m, a tenth of which is 6; 10 cells give 5.
    EXPECT_EQ(twin.GetSizeForGround(), Vec2(6, 5));
    EXPECT_TRUE(rebuildsAfter([&] { twin.SetWallType(&Original("Wall")); }));
    EXPECT_FALSE(rebuildsAfter([&] { twin.IsCreateMazeOnStart = false; }));
    // A shift of a millionth is too small to count as a change.
    EXPECT_FALSE(rebuildsAfter([&] { twin.startPos.x = 1e-6f; }));
    EXPECT_TRUE(rebuildsAfter([&] { twin.startPos.x = 30; }));
    // The start cell lies half the width, 6 cells of 5 m, before startPos: 30 - 30 = 0.
    EXPECT_EQ(twin.GetCenterPositionOfStartCell().x, 0);
    EXPECT_EQ(Places(twin, "Wall"), twin.GetWallArray());
}

}  // namespace
