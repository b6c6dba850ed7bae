/*
 * Does its arithmetic and comparisons on copies of the vectors passed in.
 */
#include "foundation/extensions/vector3_extensions.h"

#include "foundation/extensions/number_extensions.h"

namespace Extensions::Vector3Extensions {

Vec3 Clamp(Vec3 vec, Vec3 min, Vec3 max) {
    for (int axis = 0; axis < Vec3::length(); ++axis) {
        // The lower bound is tested first. With min 5 and max 3, a 4 becomes 5 but a 6 becomes 3.
        vec[axis] = vec[axis] < min[axis] ? min[axis] : glm::min(vec[axis], max[axis]);
    }
    return vec;
}

Vec3 PointAtDistance(Vec3 vec, Vec3 other, float distance) {
    // The result isn't confined to the segment: a large distance passes `other`, and a negative
    // one leads away from it.
    return vec + Normalized(other - vec) * distance;
}

bool Approximately(Vec3 vec, Vec3 other) {
    using NumberExtensions::Approximately;
    return Approximately(vec.x, other.x) && Approximately(vec.y, other.y) && Approximately(vec.z, other.z);
}

}  // namespace Extensions::Vector3Extensions
