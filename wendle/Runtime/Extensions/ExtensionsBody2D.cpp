#include "wendle/Runtime/Extensions/ExtensionsBody2D.h"

namespace Wendle::ExtensionsBody2D {

using namespace Platform;

void AddExplosionForce(Body2D& body, float explosionForce, const Vector2& explosionPosition, float explosionRadius,
                       float upwardsModifier, ForceMode mode) {
    const Vector2 toExplosion = explosionPosition - body.position();
    const float distance = Length(toExplosion);
    // Without a lift, a body however near is still pulled towards the spot; one right on it is not pulled at all.
    const Vector2 direction = upwardsModifier != 0.f ? Normalized(toExplosion + Vector2{0.f, upwardsModifier})
                              : distance > 0.f       ? toExplosion / distance
                                                     : Vector2{};
    const float strength = explosionForce * (1.f - Clamp01(distance / explosionRadius));
    body.AddForce(direction * strength, mode);
}

}  // namespace Wendle::ExtensionsBody2D
