#pragma once

#include "platform/core/Callback.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Nollex {

/// Recognises the device being shaken: its acceleration swinging quickly one way and the other.
class ShakeDetector : public Platform::Component {
public:
    static void Describe(Platform::Fields<ShakeDetector>& fields);

    /// Listens until `Stop`. The callback comes in every frame while the shaking lasts.
    void WaitingShake(Platform::Callback<> onShake);
    void Stop() { running = false; }
    static Platform::Vector3 GetAcceleration();

    // Set by the designer; nothing here suggests values.
    int numChangeAccelerationToShake = 0;     ///< Swings that make a shake.
    float maxTimeToChangeAcceleration = 0.f;  ///< Seconds without a swing after which the count starts over.
    float minAngleChangeAcceleration = 0.f;   ///< Degrees that a swing must exceed.

private:
    void OnFrame() override;
    void StartOver(const Platform::Vector2& acceleration);

    Platform::Vector2 lastAcceleration;
    double lastTimeChangeAcceleration = 0.;  ///< Unscaled.
    Platform::Callback<> actionShake;
    bool running = false;
    int numChangeAcceleration = 0;
    float lastAngle = 0.f;  ///< Of the last swing, signed by its direction.
};

}  // namespace Nollex
