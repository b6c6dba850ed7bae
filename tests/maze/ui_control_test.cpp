/*
 * Compares the markers that the maze's control panel puts down with what the maze itself answers.
 * The fixture starts a maze with one room and a control that refers to it, then has the control
 * create the maze. The tests run the panel's operations through member pointers, collect the
 * places of one marker kind and hold them against the matching query. The remaining tests cover a
 * way between two dead ends and a maze that has been deleted.
 */
#include "maze/ui_control.h"

#include "maze/maze_scene_fixture.h"
#include "support/log_capture.h"

namespace {

using namespace Maze;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;

// Keeps the order of the lists and of the points in them, because the comparison with the markers
// is an ordered one.
std::vector<Vec3> Joined(const PointLists& lists) {
    std::vector<Vec3> points;
    for (const auto& list : lists) points.insert(points.end(), list.begin(), list.end());
    return points;
}

class MazePanel : public MazeSceneFixture, public LogCapture {
protected:
    MazePanel() { control.CreateMaze(); }

    // Runs while the members below are being initialised, so it may touch nothing but what the
    // base classes have already set up.
    MazeSettings WithOneRoom() {
        settings.CreateRooms = settings.UseSeed = true;
        settings.RoomCount = 1;
        return settings;
    }

    /// Clears the markers first.
    std::vector<Vec3> MarkedBy(void (UIControl::*operation)(), std::string_view marker) {
        control.DeleteIndicators();
        // Lets a frame pass between deleting and marking, so that Places finds no marker of an
        // earlier operation.
        StepFrames(1);
        (control.*operation)();
        return Places(control, marker);
    }

    // Must stay declared before control, whose setup takes maze.Object(): members are initialised
    // in the order of their declaration.
    GenerateMaze& maze = Started<GenerateMaze>(WithOneRoom());
    UIControl& control = Started<UIControl>(
        UIControl::Setup{maze.Object(), Original("Way"), Original("Grid"), Original("Impass"), Original("Cross"),
                         Original("Room"), Original("Door"), Original("Spawn"), Original("Start"), Original("Stop")});
};

TEST_F(MazePanel, EachOperationMarksTheAnswerToItsQuery) {
    ASSERT_THAT(maze.GetListOfMazeCells(), SizeIs(400));
    const RoomSkeleton& room = maze.GetRoomInformation().at(0);
    const std::tuple<void (UIControl::*)(), const char*, std::vector<Vec3>> cases[] = {
        {&UIControl::ShowWay, "Way", maze.FindWayToEnd()},
        {&UIControl::ShowRoomCenters, "Way", {room.roomCenter}},
        {&UIControl::ShowRoomEnterCenters, "Grid", room.entraceCenter},
        {&UIControl::ShowGrid, "Grid", maze.GetListOfMazeCells()},
        {&UIControl::ShowImpasses, "Impass", maze.GetImpasses()},
        {&UIControl::ShowCrossRoads, "Cross", maze.GetCrossRoads()},
        {&UIControl::ShowRooms, "Room", room.roomCells},
        {&UIControl::ShowRoomEnter, "Door", Joined(maze.GetRoomEntrances())},
        {&UIControl::ShowStartEnd, "Start", {{-20, 0, -20}}},
        {&UIControl::ShowStartEnd, "Stop", {{18, 0, 18}}},
    };
    for (const auto& [operation, marker, expected] : cases) {
        // Without this, an operation that marks nothing would pass wherever the query has nothing
        // to answer either.
        EXPECT_FALSE(expected.empty()) << marker;
        EXPECT_EQ(MarkedBy(operation, marker), expected) << marker;
    }
    // The cell is chosen at random, so the test can ask no more than that there is one marker and
    // that it lies on some cell.
    EXPECT_THAT(MarkedBy(&UIControl::ShowRandomCenter, "Grid"),
                ElementsAre(testing::AnyOfArray(maze.GetListOfMazeCells())));

    EXPECT_EQ(MarkedBy(&UIControl::ShowSpawnPosAtCells, "Spawn").at(0), Vec3(-20, 0, -20.5f));
    EXPECT_TRUE(IsTurnedTo(*Copies(control, "Spawn")[0], {0, -90, -90}));
}

TEST_F(MazePanel, MarksTheWayBetweenTheDeadEndsThatItLogs) {
    const std::vector<Vec3> way = MarkedBy(&UIControl::FindWayBetweenImpasses, "Way");
    std::size_t a = 0, b = 0;
    // The panel logs the positions of its two dead ends in the list of GetImpasses, which lets the
    // test ask the maze for the same way.
    ASSERT_EQ(std::sscanf(Lines().at(0).c_str(), "%zu %zu", &a, &b), 2);
    EXPECT_FALSE(way.empty());
    EXPECT_EQ(way, maze.FindWayFromTo(maze.GetImpasses().at(a), maze.GetImpasses().at(b)));

    maze.CreateRooms = false;
    maze.GenerateNewMaze(3, 1);
    EXPECT_THAT(MarkedBy(&UIControl::FindWayBetweenImpasses, "Way"), IsEmpty());
}

TEST_F(MazePanel, MarkersOutlastTheMazeAndNoNewWayIsMarkedWithoutOne) {
    const std::size_t markers = MarkedBy(&UIControl::ShowWay, "Way").size();
    control.DeleteMaze();
    control.ShowWay();
    control.ShowStartEnd();
    control.FindWayBetweenImpasses();
    StepFrames(1);
    EXPECT_THAT(maze.Object().Children(), IsEmpty());
    // The count is still that of the first ShowWay: the markers hang below the control and not
    // below the maze, and the three calls made without a maze added none.
    EXPECT_THAT(control.Object().Children(), SizeIs(markers));
}

}  // namespace
