/*
 * Moves the follow transform onto the target in each late tick, and the orbit rig follows that
 * transform. Zooming replaces the orbits and the offset used there, while a forced camera pose
 * goes straight to the rig.
 */
#include "game/Scripts/Logic/Camera/CameraThirdPerson.h"

#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"

namespace Game {

using namespace Platform;

const Registration<CameraThirdPerson> kRegistration;

void CameraThirdPerson::Describe(Fields<CameraThirdPerson>& fields) {
    fields.Add("_freeLookRig", &CameraThirdPerson::_freeLookRig);
    fields.Add("_followTransform", &CameraThirdPerson::_followTransform);
    fields.Add("_followTarget", &CameraThirdPerson::_followTarget);
    fields.Add("_followOffset", &CameraThirdPerson::_followOffset);
}

void CameraThirdPerson::UpdateInput(float x, float y, float) {
    _freeLookRig->SetInput({x, y});
}

void CameraThirdPerson::Zoom(float zoom) {
    if (_orbitOrigin.empty()) {
        return;
    }
    // Scaled from the values kept at start, not from the current ones, so calls do not add up: a
    // zoom of 2 and then of 1.5 ends at 1.5 times, not 3.
    for (int index = 0; const OrbitRig::Orbit& orbit : _orbitOrigin) {
        _freeLookRig->SetOrbit(index++, {orbit.height * zoom, orbit.radius * zoom});
    }
    _followOffset = _followOffsetOrigin * zoom;
}

void CameraThirdPerson::SetPositionAndRotation(const Vector3& position, const Quaternion& rotation) {
    ForceNextFrame(position, rotation).Forget();
}

void CameraThirdPerson::OnStart() {
    _followOffsetOrigin = _followOffset;
    _orbitOrigin = _freeLookRig->orbits();
}

void CameraThirdPerson::LateTick() {
    _followTransform->SetPositionAndRotation(_followTarget->TransformPoint(_followOffset), _followTarget->rotation());
}

// The pose is taken by value because the flow goes on after its caller has returned, when a
// reference to a temporary, such as CameraManager passes, would dangle.
Flow<> CameraThirdPerson::ForceNextFrame(Vector3 position, Quaternion rotation) {
    co_await NextFrame(FlowPhase::LateFrame);
    _freeLookRig->ForceCamera(position, rotation);
}

}  // namespace Game
