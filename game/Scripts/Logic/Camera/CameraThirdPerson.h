#pragma once

#include <vector>

#include "platform/camera/OrbitRig.h"
#include "platform/flow/Flow.h"
#include "wendle/Runtime/Components/TickComponent.h"

namespace Game {

/// Keeps the orbit rig on the player's character, from further away the larger that is.
class CameraThirdPerson : public Wendle::TickComponent {
public:
    static void Describe(Platform::Fields<CameraThirdPerson>& fields);

    void UpdateInput(float x, float y, float z);

    /// Multiplies the orbits and the offset that it started with; before its start, it does nothing.
    void Zoom(float zoom);

    /// Takes effect in the next frame.
    void SetPositionAndRotation(const Platform::Vector3& position, const Platform::Quaternion& rotation);

private:
    void OnStart() override;
    void LateTick() override;

    Platform::Flow<> ForceNextFrame(Platform::Vector3 position, Platform::Quaternion rotation);

    Platform::Ref<Platform::OrbitRig> _freeLookRig;
    Platform::Ref<Platform::Transform> _followTransform;  ///< What the rig follows.
    Platform::Ref<Platform::Transform> _followTarget;
    Platform::Vector3 _followOffset;  ///< In the target's frame. Keep it inside the character's capsule.
    std::vector<Platform::OrbitRig::Orbit> _orbitOrigin;
    Platform::Vector3 _followOffsetOrigin;
};

}  // namespace Game
