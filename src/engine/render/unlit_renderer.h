#pragma once

#include <array>

#include "engine/scene/component.h"
#include "engine/ui/draw_list.h"

namespace Engine {

/// The base of what is drawn as blended, unlit quads after the meshes, and is hidden by meshes in front of it.
class UnlitRenderer : public Component {
public:
    /// The order of drawing. Within a kind, the farthest object comes first.
    enum class Kind { GroundMark, Sprite, Particles };

    Kind DrawKind() const { return _kind; }
    /// Empty when there is nothing to draw.
    virtual Bounds WorldBounds() const = 0;
    /// Adds its quads as they look from a camera turned by `view`.
    virtual void AppendTo(DrawList& list, const Quat& view) const = 0;

protected:
    /// Bottom left, bottom right, top right, top left.
    using Corners = std::array<Vec3, 4>;

    explicit UnlitRenderer(Kind kind) : _kind(kind) {}

    void OnEnable() override;
    void OnDisable() override;
    /// Without a picture the quad is plain `color`.
    static void AppendQuad(DrawList& list, const Corners& corners, const Sprite& picture, Color color);

private:
    Kind _kind;
};

}  // namespace Engine
