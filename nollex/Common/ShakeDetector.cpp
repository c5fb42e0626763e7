/*
 * Counts swings of the acceleration in the screen plane, frame by frame. Each counted swing
 * becomes the reference from which the next is measured, and too long a pause resets the count
 * through `StartOver`. `WaitingShake` must be called before anything is measured.
 */
#include "nollex/Common/ShakeDetector.h"

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/device/Input.h"
#include "platform/fields/Fields.h"

namespace Nollex {

using namespace Platform;

namespace {

const Registration<ShakeDetector> kRegistration;

float SignedAngle(const Vector2& from, const Vector2& to) {
    const float angle = Angle(Vector3{from, 0.f}, Vector3{to, 0.f});
    // `Angle` has no sign, so the cross product supplies it: from (1, 0) to (0, 1) is +90, and the
    // reverse is -90.
    return from.x * to.y - from.y * to.x >= 0.f ? angle : -angle;
}

}  // namespace

void ShakeDetector::Describe(Fields<ShakeDetector>& fields) {
    fields.Add("numChangeAccelerationToShake", &ShakeDetector::numChangeAccelerationToShake);
    fields.Add("maxTimeToChangeAcceleration", &ShakeDetector::maxTimeToChangeAcceleration);
    fields.Add("minAngleChangeAcceleration", &ShakeDetector::minAngleChangeAcceleration);
}

void ShakeDetector::WaitingShake(Callback<> onShake) {
    actionShake = std::move(onShake);
    running = true;
    StartOver({0.f, -1.f});
}

Vector3 ShakeDetector::GetAcceleration() {
    return Input::acceleration();
}

void ShakeDetector::OnFrame() {
    if (!running) {
        return;
    }
    const Vector2 acceleration{GetAcceleration()};
    if (Clock::unscaledTime() - lastTimeChangeAcceleration >= maxTimeToChangeAcceleration) {
        // The present direction becomes the new reference, so the angle measured below is zero in
        // this frame.
        StartOver(acceleration);
    }
    const float angle = SignedAngle(acceleration, lastAcceleration);
    const bool isQuick = Clock::unscaledTime() - lastTimeChangeAcceleration < maxTimeToChangeAcceleration;
    // A swing must turn against the one before it. With a minimum of 60 and a last angle of +90,
    // +80 is ignored and -80 counts. The zero left by `StartOver` lets the first swing go either
    // way.
    if (lastAngle * angle <= 0.f && std::abs(angle) > minAngleChangeAcceleration && isQuick) {
        ++numChangeAcceleration;
        lastTimeChangeAcceleration = Clock::unscaledTime();
        lastAcceleration = acceleration;
        lastAngle = angle;
    }
    // The count is kept after the call, so this holds in the following frames until a pause starts
    // it over.
    if (numChangeAcceleration >= numChangeAccelerationToShake) {
        Log::Info("Shake Detected");
        Callback<>{actionShake}();  // A copy, since the callback may replace itself.
    }
}

void ShakeDetector::StartOver(const Vector2& acceleration) {
    lastAcceleration = acceleration;
    lastTimeChangeAcceleration = Clock::unscaledTime();
    numChangeAcceleration = 0;
    lastAngle = 0.f;
}

}  // namespace Nollex
