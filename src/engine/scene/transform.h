#pragma once

#include "engine/core/lifetime.h"
#include "engine/core/math.h"

namespace Engine {

class GameObject;

/// Who moved a transform. Physics must tell its own writes from the game's, which place a body and stop it.
enum class MovedBy { Hand, Simulation };

/// Where a scene object is: a local position, rotation and scale, relative to the object's parent.
/// Setting a value that it already has does nothing.
class Transform final : public Lifetime {
public:
    explicit Transform(GameObject& object) : _object(object) {}

    GameObject& Object() const { return _object; }

    const Vec3& LocalPosition() const { return _localPosition; }
    const Quat& LocalRotation() const { return _localRotation; }
    Vec3 LocalEulerAngles() const { return ToEuler(_localRotation); }
    const Vec3& LocalScale() const { return _localScale; }
    void SetLocalPosition(Vec3 position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalEulerAngles(Vec3 degrees) { SetLocalRotation(FromEuler(degrees)); }
    void SetLocalScale(Vec3 scale);

    Vec3 Position() const { return Matrix()[3]; }
    Quat Rotation() const;
    Vec3 EulerAngles() const { return ToEuler(Rotation()); }
    void SetPosition(Vec3 position);
    void SetRotation(const Quat& rotation);
    void SetEulerAngles(Vec3 degrees) { SetRotation(FromEuler(degrees)); }
    void SetPose(Vec3 position, const Quat& rotation, MovedBy mover = MovedBy::Hand);
    void RotateAround(Vec3 point, Vec3 axis, float degrees);

    Vec3 Right() const { return Rotation() * kRight; }
    Vec3 Up() const { return Rotation() * kUp; }
    Vec3 Forward() const { return Rotation() * kForward; }

    /// From this object's space to the world's.
    const Mat4& Matrix() const {
        if (_stale) Refresh();
        return _matrix;
    }
    Vec3 TransformPoint(Vec3 local) const { return Matrix() * Vec4(local, 1); }
    Vec3 InverseTransformPoint(Vec3 world) const;

private:
    friend class GameObject;

    const Transform* Parent() const;
    Vec3 ToParentSpace(Vec3 position) const;
    Quat ToParentSpace(const Quat& rotation) const;
    void Refresh() const;
    void Changed(MovedBy mover);

    GameObject& _object;
    Vec3 _localPosition = kZero;
    Quat _localRotation = kNoRotation;
    Vec3 _localScale = kOne;

    mutable Mat4 _matrix{1};
    mutable Quat _rotation = kNoRotation;
    mutable bool _stale = true;
};

}  // namespace Engine
