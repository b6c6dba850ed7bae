#pragma once

#include <functional>
#include <optional>

#include "engine/core/mesh.h"
#include "engine/scene/component.h"

namespace Engine {

/// Shows a mesh where its object is, to the cameras that see the object's layer. Small meshes are merged into one
/// draw call, so a model may have many; a large one is a call of its own, and is culled as a whole.
class MeshRenderer final : public Component {
public:
    /// A turning and bobbing on the spot that is only worked out for drawing: the object itself stays still.
    struct Hover {
        float spinDegreesPerSecond;
        float bobMetres;
        float bobSeconds;
    };

    struct Setup {
        SharedMesh mesh;
        /// Multiplies the vertex colours. With an alpha below 1 the mesh is see-through and casts no shadow.
        Color tint = kWhite;
        /// Shows its own colours whatever the light, like a lamp or a marker.
        bool unlit = false;
        /// Flat ground should not: it would cost time and shade nothing.
        bool castsShadows = true;
        std::optional<Hover> hover = {};
    };

    explicit MeshRenderer(Setup setup) : _setup(std::move(setup)) {}

    const Setup& Settings() const { return _setup; }
    void SetMesh(SharedMesh mesh);
    /// For a large mesh that may never be looked at: `make` runs when a camera first needs what lies within `bounds`.
    void SetMeshOnDemand(const Bounds& bounds, std::function<SharedMesh()> make);
    /// Makes the mesh now, if it is still waiting for a demand.
    void DemandMesh();

    /// Empty without a mesh.
    const Bounds& WorldBounds() const;
    /// Where the mesh is to be drawn in this frame.
    const Mat4& DrawnMatrix() const;
    /// Whether it is running and the main camera sees it now. Needs no display.
    bool IsVisible() const;

    void OnMoved(MovedBy) override { _boundsAreStale = true; }

private:
    void OnEnable() override;
    void OnDisable() override;

    Setup _setup;
    std::function<SharedMesh()> _makeMesh;
    Bounds _promisedBounds;
    mutable Mat4 _hoverMatrix{1};
    mutable Bounds _worldBounds;
    mutable bool _boundsAreStale = true;
};

}  // namespace Engine
