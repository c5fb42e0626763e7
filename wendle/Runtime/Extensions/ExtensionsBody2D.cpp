#include "wendle/Runtime/Extensions/ExtensionsBody2D.h"

namespace Wendle::ExtensionsBody2D {

using namespace Platform;

void AddExplosionForce(Body2D& body, float explosionForce, const Vector2& explosionPosition, float explosionRadius,
                       float upwardsModifier, ForceMode mode) {
    const Vector2 toExplosion = explosionPosition - body.position();
    const Vector2 direction = Normalized(toExplosion + Vector2{0.f, upwardsModifier});
    const float strength = explosionForce * (1.f - Clamp01(Length(toExplosion) / explosionRadius));
    body.AddForce(direction * strength, mode);
}

}  // namespace Wendle::ExtensionsBody2D
