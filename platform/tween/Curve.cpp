/*
 * Finds the first key to the right of `x` and blends smoothly from the key before it.
 */
#include "platform/tween/Curve.h"

#include "platform/fields/Fields.h"

namespace Platform {

void Curve::Describe(Fields<Curve>& fields) {
    fields.Add("keys", &Curve::keys);
}

float Curve::Evaluate(float x) const {
    for (size_t index = 1; index < keys.size(); ++index) {
        if (x < keys[index].x) {
            const float t = InverseLerp(keys[index - 1].x, keys[index].x, x);
            // The weight has no slope at 0 and 1, which makes the curve level at its keys. A `t`
            // of 0.25 gives 0.15625.
            return Lerp(keys[index - 1].y, keys[index].y, t * t * (3.f - 2.f * t));
        }
    }
    return keys.empty() ? 0.f : keys.back().y;
}

}  // namespace Platform
