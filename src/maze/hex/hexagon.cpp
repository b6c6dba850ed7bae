/*
 * Works out the corners, face midpoints, wall angles and face length of a hexagon from its centre,
 * radius and start angle, and records which faces are closed. Changes of these parameters go
 * through SetHexagonParameters, which computes the vertices first because the midpoints and the
 * length are taken from them. Moving a cell leaves its opened faces open.
 */
#include "maze/hex/hexagon.h"

#include <cmath>

namespace Maze {
namespace {

constexpr float kDegreesPerFace = 60;
constexpr float kRadiansPerDegree = 0.017453292f;
constexpr float kInverseRootOfThree = 0.57735026f;
constexpr float kFaceSearchRange = 9999;

}  // namespace

Hexagon::Hexagon(Vec3 center, float radius, float angle, float height, int id) : ID(id) {
    walls.fill(true);
    SetHexagonParameters(center, radius, angle, height);
}

void Hexagon::RemoveWallByPos(Vec3 point) {
    int nearest = 0;
    float best = kFaceSearchRange;
    for (int i = 0; i < kFaces; ++i) {
        const float distance = glm::distance(point, facesPos[i]);
        // Strictly less, so of two equally near faces the one with the lower index is opened.
        if (distance < best) {
            best = distance;
            nearest = i;
        }
    }
    walls[nearest] = false;
}

void Hexagon::SetHexagonParameters(Vec3 center, float radius, float angle, float height) {
    StartPos = center;
    Radius = radius;
    StartAngle = angle;
    HexagonHeight = height;
    CalcVertexex();
    CaclFacesPositions();
    CalcFaceLength();
}

const Hexagon::Points& Hexagon::GetHexagonVerticles(Vec3 center, float radius, float angle) {
    SetHexagonParameters(center, radius, angle, HexagonHeight);
    return vertexes;
}

const Hexagon::Points& Hexagon::GetHexagonFacesPosition(Vec3 center, float radius, float angle) {
    SetHexagonParameters(center, radius, angle, HexagonHeight);
    return facesPos;
}

void Hexagon::CalcVertexex() {
    for (int i = 0; i < kFaces; ++i) {
        const float angle = (StartAngle + kDegreesPerFace * static_cast<float>(i)) * kRadiansPerDegree;
        vertexes[i] = StartPos + Radius * Vec3(std::cos(angle), 0, std::sin(angle));
    }
}

void Hexagon::CaclFacesPositions() {
    for (int i = 0; i < kFaces; ++i) {
        facesPos[i] = (vertexes[i] + vertexes[(i + 1) % kFaces]) / 2.0f;
        // The angle falls as the index rises: with a start angle of 0, faces 0, 1 and 2 get 60, 0
        // and -60 degrees about the y axis.
        facesRot[i] = {0, kDegreesPerFace - kDegreesPerFace * static_cast<float>(i) + StartAngle, 0};
    }
}

void Hexagon::CalcFaceLength() {
    faceLength = glm::distance(vertexes[0], vertexes[1]);
    // In a regular hexagon the face is as long as the radius, so a radius of 1 gives about 0.577
    // here.
    subDistance = faceLength * kInverseRootOfThree;
}

}  // namespace Maze
