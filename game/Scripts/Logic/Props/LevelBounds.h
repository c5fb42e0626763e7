#pragma once

#include "platform/math/Bounds.h"

namespace Platform {
template <class T>
class Fields;
}  // namespace Platform

namespace Game {

/// The room that a level takes up, along the world's axes.
struct LevelBounds {
    static void Describe(Platform::Fields<LevelBounds>& fields);

    /// False for a point that is not finite.
    bool Contains(const Platform::Vector3& point) const {
        return Platform::Bounds::Around(center, extents).Contains(point);
    }

    Platform::Vector3 center;
    Platform::Vector3 extents;  ///< Half its size.
};

}  // namespace Game
