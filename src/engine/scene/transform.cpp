/*
 * Stores each pose relative to the parent and works out the world matrix and rotation only when
 * they are asked for. Setters turn world values into local ones, store them and call Changed,
 * which marks the subtree as stale and tells the watchers. Refresh later rebuilds the cached
 * values from the parent's.
 */
#include "engine/scene/transform.h"

#include "engine/scene/game_object.h"

namespace Engine {

void Transform::SetLocalPosition(Vec3 position) {
    if (position == _localPosition) return;
    _localPosition = position;
    Changed(MovedBy::Hand);
}

void Transform::SetLocalRotation(const Quat& rotation) {
    if (rotation == _localRotation) return;
    _localRotation = rotation;
    Changed(MovedBy::Hand);
}

void Transform::SetLocalScale(Vec3 scale) {
    if (scale == _localScale) return;
    _localScale = scale;
    Changed(MovedBy::Hand);
}

Quat Transform::Rotation() const {
    if (_stale) Refresh();
    return _rotation;
}

void Transform::SetPosition(Vec3 position) {
    SetLocalPosition(ToParentSpace(position));
}

void Transform::SetRotation(const Quat& rotation) {
    SetLocalRotation(ToParentSpace(rotation));
}

void Transform::SetPose(Vec3 position, const Quat& rotation, MovedBy mover) {
    const Vec3 localPosition = ToParentSpace(position);
    const Quat localRotation = ToParentSpace(rotation);
    // Position and rotation are compared and stored together, so watchers hear of one move at
    // most.
    if (localPosition == _localPosition && localRotation == _localRotation) return;
    _localPosition = localPosition;
    _localRotation = localRotation;
    Changed(mover);
}

void Transform::RotateAround(Vec3 point, Vec3 axis, float degrees) {
    const Quat turn = AngleAxis(degrees, axis);
    // Half a turn about the y axis through x = 1 takes x = 3 to 1 - 2 = -1. Normalizing keeps
    // rounding errors from growing over repeated turns.
    SetPose(point + turn * (Position() - point), glm::normalize(turn * Rotation()));
}

Vec3 Transform::InverseTransformPoint(Vec3 world) const {
    // The upper 3x3 part holds rotation and scale, so its inverse undoes both once the position is
    // subtracted.
    const glm::mat3 axes(Matrix());
    // Something scaled down to nothing has no inside to measure in.
    if (glm::determinant(axes) == 0) return kZero;
    return glm::inverse(axes) * (world - Position());
}

const Transform* Transform::Parent() const {
    return _object.Parent() ? &_object.Parent()->Transform() : nullptr;
}

Vec3 Transform::ToParentSpace(Vec3 position) const {
    return Parent() ? Parent()->InverseTransformPoint(position) : position;
}

Quat Transform::ToParentSpace(const Quat& rotation) const {
    // For a unit quaternion the conjugate is the inverse, so this takes the parent's turn away.
    return Parent() ? glm::conjugate(Parent()->Rotation()) * rotation : rotation;
}

void Transform::Refresh() const {
    _matrix = Compose(_localPosition, _localRotation, _localScale);
    _rotation = _localRotation;
    if (const Transform* parent = Parent()) {
        // The parent's Matrix() comes before the direct read of its _rotation, and this order must
        // stay. Rotation is multiplied separately because the matrix also contains scale.
        _matrix = parent->Matrix() * _matrix;
        _rotation = parent->_rotation * _rotation;
    }
    _stale = false;
}

// Goes down even when already stale, since the watchers below must still hear of this move. Theirs
// are called before this object's own.
void Transform::Changed(MovedBy mover) {
    _stale = true;
    for (const auto& child : _object._children) child->_transform.Changed(mover);
    for (Component* watcher : _object._moveWatchers) watcher->OnMoved(mover);
}

}  // namespace Engine
