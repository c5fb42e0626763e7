#pragma once

#include "platform/physics/Body2D.h"

namespace Wendle::ExtensionsBody2D {

/// Pulls the body towards `explosionPosition`: in full next to it, and not at all from `explosionRadius` on.
void AddExplosionForce(Platform::Body2D& body, float explosionForce, const Platform::Vector2& explosionPosition,
                       float explosionRadius, float upwardsModifier = 0.f,
                       Platform::ForceMode mode = Platform::ForceMode::Force);

}  // namespace Wendle::ExtensionsBody2D
