#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "maze/maze_skeleton.h"

namespace Maze {

/// A seeded model at the origin with widths of 1, not yet generated.
class MazeFixture : public testing::Test {
protected:
    static constexpr int kSeed = 1000;

    /// The maze from above, one character a metre: '#' for a block and '.' for a cell on the way to the end.
    std::vector<std::string> Picture() {
        const Vec3 first = maze.GetStartWallArray().front();
        const Vec3 last = maze.GetEndWallArray().back();
        const auto way = maze.FindWayToEnd();
        std::vector<std::string> rows;
        for (float z = last.z; z >= first.z; --z) {
            std::string& row = rows.emplace_back();
            for (float x = first.x; x <= last.x; ++x) {
                const Vec3 point(x, first.y, z);
                row += maze.IsThereWall(point) ? '#' : std::ranges::count(way, point) > 0 ? '.' : ' ';
            }
        }
        return rows;
    }

    void AskForRooms(int count, int width, int height) {
        maze.SetRoomCreating(true);
        maze.SetRoomParams(count, width, height);
    }

    Engine::Random random{1};
    MazeSkeleton maze{random, Engine::kZero, 10, 10, 1, 1, 0.5f, 1, true, kSeed, false};
};

}  // namespace Maze
