#pragma once

#include <array>

#include "maze/maze_records.h"

namespace Maze {

/// One cell of a hexagonal maze, lying in the horizontal plane. Face i joins vertex i to the next one.
class Hexagon {
public:
    static constexpr int kFaces = 6;
    using Points = std::array<Vec3, kFaces>;

    /// `radius` runs from the centre to a vertex; `angle` is that of vertex 0, from +x towards +z. All faces are
    /// closed.
    Hexagon(Vec3 center, float radius, float angle, float height, int id);

    /// Opens the face whose midpoint is nearest to `point`.
    void RemoveWallByPos(Vec3 point);
    void SetHexagonParameters(Vec3 center, float radius, float angle, float height);

    /// These two move the cell first.
    const Points& GetHexagonVerticles(Vec3 center, float radius, float angle);
    const Points& GetHexagonFacesPosition(Vec3 center, float radius, float angle);

    const Points& GetHexagonVerticles() const { return vertexes; }
    /// The midpoint of each face.
    const Points& GetHexagonFacesPosition() const { return facesPos; }
    /// The Euler angles of a wall on each face.
    const Points& GetHexagonFacesRotation() const { return facesRot; }
    float GetHexagonFaceLength() const { return faceLength; }
    /// The face length over the square root of 3.
    float GetSubRadius() const { return subDistance; }
    /// The centre.
    Vec3 GetStartPos() const { return StartPos; }
    /// Which faces are closed.
    const std::array<bool, kFaces>& GetWalls() const { return walls; }

    /// The carving has been here.
    bool isVisited = false;
    /// The index in the grid's list.
    int ID;
    /// Column and row.
    Vec2 ArrayPos{0};

private:
    void CalcVertexex();
    void CaclFacesPositions();
    void CalcFaceLength();

    float Radius = 1;
    Vec3 StartPos{0};
    float StartAngle = 0;
    float HexagonHeight = 1;
    float faceLength = 1;
    Points vertexes, facesPos, facesRot;
    float subDistance = 1;
    std::array<bool, kFaces> walls;
};

}  // namespace Maze
