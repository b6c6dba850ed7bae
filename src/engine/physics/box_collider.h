#pragma once

#include "engine/physics/collider.h"

namespace Engine {

/// A box of `size` around `center`, in the object's space, that stretches with the object's scale.
class BoxCollider final : public Collider {
public:
    struct Setup {
        Vec3 size = kOne;
        Vec3 center = kZero;
        bool isTrigger = false;
    };

    explicit BoxCollider(const Setup& setup) : Collider(setup.isTrigger), _size(setup.size), _center(setup.center) {}

    Vec3 Size() const { return _size; }
    Vec3 Center() const { return _center; }

private:
    Volume LocalVolume(Vec3 scale) const override { return Volume::Box(_center * scale, _size * scale); }

    Vec3 _size;
    Vec3 _center;
};

}  // namespace Engine
