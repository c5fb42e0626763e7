#pragma once

#include <vector>

#include "platform/math/Vector.h"

namespace Platform {

template <class T>
class Fields;

/// A designer's curve through points listed from left to right. It is level at each of them, and beyond its ends.
///
///     _curve: {keys: [[0, 0], [0.5, 1], [1, 0]]}
struct Curve {
    static void Describe(Fields<Curve>& fields);

    /// 0 for a curve without keys.
    float Evaluate(float x) const;

    std::vector<Vector2> keys;
};

}  // namespace Platform
