/*
 * Keeps a box as its lowest and highest corners and works out centre, size and half size from them
 * when asked.
 */
#pragma once

#include "platform/math/Vector.h"

namespace Platform {

/// A box along the world's axes.
struct Bounds {
    Vector3 min;
    Vector3 max;

    static Bounds Around(const Vector3& center, const Vector3& extents) { return {center - extents, center + extents}; }

    Vector3 center() const { return (min + max) / 2.f; }
    Vector3 size() const { return max - min; }
    Vector3 extents() const { return size() / 2.f; }

    void Enclose(const Bounds& other) {
        for (int axis = 0; axis < 3; ++axis) {
            min[axis] = other.min[axis] < min[axis] ? other.min[axis] : min[axis];
            max[axis] = other.max[axis] > max[axis] ? other.max[axis] : max[axis];
        }
    }

    // Boxes that only touch count as overlapping: 0 to 1 meets 1 to 2 on an axis.
    bool Overlaps(const Bounds& other) const {
        return min.x <= other.max.x && max.x >= other.min.x && min.y <= other.max.y && max.y >= other.min.y &&
               min.z <= other.max.z && max.z >= other.min.z;
    }

    // A point is a box without size, so points on any face are inside.
    bool Contains(const Vector3& point) const { return Overlaps({point, point}); }
};

}  // namespace Platform
