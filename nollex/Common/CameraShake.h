#pragma once

#include "nollex/WokenInstance.h"
#include "platform/math/Vector.h"
#include "platform/tween/Tween.h"

namespace Nollex {

/// Shakes its object's position.
class CameraShake : public WokenInstance<CameraShake> {
public:
    static void Describe(Platform::Fields<CameraShake>& fields);

    /// A shake that is still running jumps to its end first.
    void Shake();

    float duration = 0.3f;  ///< Seconds.
    Platform::Vector3 strength{0.f, 1.f, 1.f};
    int vibrato = 1;
    float randomness = 90.f;  ///< Degrees.

protected:
    void OnDestroy() override { _tween.Kill(); }

private:
    Platform::Tween _tween;
};

}  // namespace Nollex
