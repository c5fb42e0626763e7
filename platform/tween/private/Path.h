#pragma once

#include <vector>

#include "platform/tween/Tweens.h"

namespace Platform {

/// A curve laid out as short straight pieces, so that it can be followed at an even pace.
class Path {
public:
    Path(const Vector3& start, const std::vector<Vector3>& points, PathType type, int resolution);

    const Vector3& start() const { return _samples.front().point; }

    /// The point at a fraction of the length. Beyond 1 the path repeats from where it ended.
    Vector3 At(float progress) const;

private:
    struct Sample {
        Vector3 point;
        float distance;  ///< From the start.
    };

    void Add(const Vector3& point);

    std::vector<Sample> _samples;
};

}  // namespace Platform
