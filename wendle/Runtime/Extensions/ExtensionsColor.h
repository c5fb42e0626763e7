/*
 * Sums a colour's four channels, alpha included, so opaque white gives 4.
 */
#pragma once

#include "platform/math/Color.h"

namespace Wendle::ExtensionsColor {

inline float Magnitude(const Platform::Color& color) {
    return color.r + color.g + color.b + color.a;
}

}  // namespace Wendle::ExtensionsColor
