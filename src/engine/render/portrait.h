#pragma once

#include <vector>

#include "engine/core/mesh.h"
#include "engine/render/render_texture.h"

namespace Engine {

struct PortraitPart {
    SharedMesh mesh;
    Mat4 matrix{1};
    Color tint = kWhite;
};

/// Where the painter stands. The defaults show a model that faces +z from the front, three-quarters on.
struct PortraitView {
    /// The way the painter looks: 0 is along +z, as the game's cameras do.
    float yaw = 215;
    /// Degrees from above.
    float pitch = 20;
    /// The share of the model's height, from the top, that is framed: about a half for head and shoulders.
    float topShare = 1;
};

/// A picture of a model that the renderer paints the first time it is drawn.
struct Portrait final : RenderTexture {
    Portrait(std::vector<PortraitPart> parts, const PortraitView& view, int size)
        : RenderTexture(size, size), parts(std::move(parts)), view(view) {}

    /// The view in which the model just fills the picture.
    Mat4 ViewProjection() const;
    Quat ViewRotation() const { return FromEuler({view.pitch, view.yaw, 0}); }

    std::vector<PortraitPart> parts;
    PortraitView view;
};

/// A square, smooth-edged icon of a model on a clear background. It costs nothing until it is drawn.
Sprite MakePortrait(std::vector<PortraitPart> parts, const PortraitView& view = {}, int size = 256);

}  // namespace Engine
