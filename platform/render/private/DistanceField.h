#pragma once

#include <span>

#include "platform/math/Vector.h"
#include "platform/render/Bitmap.h"

namespace Platform {

/// Turns a filled shape into a picture of `size` texels whose every channel is 0.5 on the shape's edge, 1 at `reach`
/// texels inside it and 0 as far outside. `coverage` has an odd number of `samplesPerTexel` each way, top row first.
Bitmap MakeDistanceField(std::span<const uint8_t> coverage, const Vector2Int& size, int samplesPerTexel, float reach);

}  // namespace Platform
