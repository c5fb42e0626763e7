#pragma once

#include <cstdint>
#include <vector>

#include "platform/math/Vector.h"
#include "platform/render/Solid.h"

namespace Platform {

/// A corner of a solid. It is drawn at `position * size + shift * bevel`, which keeps a bevel the same width in the
/// world however the solid is stretched.
struct SolidVertex {
    Vector3 position;
    Vector3 shift;
    Vector4 normal;  ///< w is 1 where stretching the solid tilts the surface, and 0 on a bevel, where it does not.
    Vector3 wrap;    ///< On a curved side: the turns around it, the way along it, and 1. Zero on a flat one.
};

struct ShapeGeometry {
    std::vector<SolidVertex> vertices;
    std::vector<uint16_t> indices;
};

constexpr int kDetailLevels = 5;
/// The least detail that a shadow is cast with: a speck casts one big enough to show its shape.
constexpr int kShadowDetail = 1;
/// The least detail of a backdrop, which is near the eye somewhere however far its middle lies.
constexpr int kBackdropDetail = 2;

ShapeGeometry BuildShape(Solid shape, int detail);

/// The least detail at which the shape looks smooth, given how many pixels its radius and its bevel cover.
int DetailFor(Solid shape, float radiusPixels, float bevelPixels);

/// The bevel that a shape of this size can have when `wanted` is asked for.
float FitBevel(Solid shape, const Vector3& size, float wanted);

}  // namespace Platform
