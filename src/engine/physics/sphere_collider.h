#pragma once

#include <algorithm>

#include "engine/physics/collider.h"

namespace Engine {

/// It stays round on an unevenly scaled object, and takes the largest scale.
class SphereCollider final : public Collider {
public:
    struct Setup {
        float radius = 0.5f;
        Vec3 center = kZero;
        bool isTrigger = false;
    };

    explicit SphereCollider(const Setup& setup)
        : Collider(setup.isTrigger), _radius(setup.radius), _center(setup.center) {}

    float Radius() const { return _radius; }

private:
    Volume LocalVolume(Vec3 scale) const override {
        return {.center = _center * scale, .radius = _radius * std::max({scale.x, scale.y, scale.z})};
    }

    float _radius;
    Vec3 _center;
};

}  // namespace Engine
