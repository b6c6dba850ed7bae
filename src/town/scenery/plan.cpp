/*
 * Gathers patches, props and solids into three lists and at the end turns them into a GameObject's
 * meshes and colliders. Include, Place and PlaceLine only append, moving each item into this
 * plan's space first, so the order of calls is the order of the lists. BuildOn reads them without
 * changing them, and what is appended later is not built.
 */
#include "town/scenery/plan.h"

#include <algorithm>
#include <cmath>

#include "town/models/model_objects.h"
#include "town/scenery/chunked_meshes.h"
#include "town/scenery/ground_painter.h"

namespace Town {
namespace {

constexpr float kWallHeight = 8;
constexpr float kLidHeight = 30;
constexpr float kLidThickness = 1;

}  // namespace

void Plan::Include(const Plan& other, const Mat4& transform) {
    for (const Patch& patch : other.patches) patches.push_back({patch.surface, patch.area.Transformed(transform)});
    for (const Prop& prop : other.props) props.push_back({prop.model, transform * prop.transform});
    for (const Bounds& solid : other.solids) solids.push_back(solid.Transformed(transform));
}

void Plan::Place(const Model& model, const Mat4& transform) {
    props.push_back({&model, transform});
    for (const Bounds& solid : model.solids) solids.push_back(solid.Transformed(transform));
}

void Plan::PlaceLine(std::span<const Model* const> panels, Vec3 from, Vec3 to) {
    const float panelLength = panels.front()->mesh->bounds.Size().x;
    // Panels 4 long on a line of 10 give 2.5, rounded to 3, each stretched by 0.83. The first
    // panel's length stands for all of them, and a short line still gets one.
    const int count = std::max(1, static_cast<int>(std::lround(glm::distance(from, to) / panelLength)));
    const Vec3 step = (to - from) / static_cast<float>(count);
    // Facing square to the line turns a panel's x axis along it, so `from` and `to` must differ.
    const Quat rotation = LookRotation(glm::cross(step, kUp));
    const Vec3 stretch{glm::length(step) / panelLength, 1, 1};
    for (int i = 0; i < count; ++i) {
        Place(*panels[i % panels.size()], Compose(from + step * (i + 0.5f), rotation, stretch));
    }
}

void Plan::BuildOn(GameObject& object) const {
    ChunkedMeshes meshes;
    PaintGround(patches, meshes);
    for (const Prop& prop : props) meshes.Add(prop.model->mesh, prop.transform);
    meshes.MoveTo(object);
    for (const Bounds& solid : solids) AddSolid(object, solid);
}

Bounds WallOn(Bounds area) {
    area.min.y = -kWallHeight;
    area.max.y = kWallHeight;
    return area;
}

Bounds LidOver(Bounds area) {
    area.min.y = kLidHeight;
    area.max.y = kLidHeight + kLidThickness;
    return area;
}

}  // namespace Town
