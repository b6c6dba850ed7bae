/*
 * Frames a model for its icon. ViewProjection goes over the vertices twice: first for the bounds
 * that set the painter's distance, then, seen from there, for the outline that sets the width of
 * the lens.
 */
#include "engine/render/portrait.h"

#include <algorithm>
#include <glm/ext/matrix_clip_space.hpp>

namespace Engine {
namespace {

/// In model diameters: far enough for a flattering, mild perspective.
constexpr float kDistance = 3;
constexpr float kMargin = 1.06f;

template <class Visit>
void ForEachPoint(const std::vector<PortraitPart>& parts, Visit visit) {
    for (const PortraitPart& part : parts) {
        for (const Mesh::Vertex& vertex : part.mesh->vertices) visit(Vec3(part.matrix * Vec4(vertex.position, 1)));
    }
}

}  // namespace

Mat4 Portrait::ViewProjection() const {
    Bounds model;
    ForEachPoint(parts, [&](Vec3 point) { model.Include(point); });
    const float diameter = model.IsEmpty() ? 0 : glm::length(model.Size());
    // Nothing to frame, and a zero size would lead to divisions by zero below.
    if (diameter == 0) return Mat4(1);

    const Quat unturn = glm::conjugate(ViewRotation());
    // Puts the model's centre straight ahead: 6 units away for a diameter of 2, between planes at
    // 4 and 8.
    const Mat4 toView = Compose(kForward * (kDistance * diameter) - unturn * model.Center(), unturn);
    const float lowest = model.max.y - model.Size().y * view.topShare;
    Bounds picture;
    ForEachPoint(parts, [&](Vec3 point) {
        // Points below the framed share are lifted to its edge, so they still count towards the
        // width.
        const Vec3 seen = toView * Vec4(point.x, std::max(point.y, lowest), point.z, 1);
        picture.Include(seen / seen.z);
    });

    const float nearPlane = (kDistance - 1) * diameter, farPlane = (kDistance + 1) * diameter;
    // The outline is held as slopes, at depth 1; the near plane's distance scales it. The longer
    // side fills the square.
    const float half = std::max(picture.Size().x, picture.Size().y) / 2 * kMargin * nearPlane;
    Mat4 projection = glm::frustumLH_NO(-half, half, -half, half, nearPlane, farPlane);
    // Shifts the lens so that the outline, rather than the middle of the model, is centred.
    projection[2] -= Vec4(Vec2(picture.Center()) * (nearPlane / half), 0, 0);
    return projection * toView;
}

Sprite MakePortrait(std::vector<PortraitPart> parts, const PortraitView& view, int size) {
    return Sprite::Whole(std::make_shared<Portrait>(std::move(parts), view, size));
}

}  // namespace Engine
