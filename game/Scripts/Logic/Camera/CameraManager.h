#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Camera;
}

namespace Game {

class CameraThirdPerson;
class CameraTutorial;
struct Event_Player_Revive;

/// The player rig's camera, and the two things that move it.
class CameraManager : public Platform::Component {
public:
    static void Describe(Platform::Fields<CameraManager>& fields);

    Platform::Ref<Platform::Transform> cameraTransform();
    Platform::Ref<CameraThirdPerson> cameraThirdPerson() const { return _cameraThirdPerson; }
    Platform::Ref<CameraTutorial> cameraTutorial() const { return _cameraTutorial; }

    /// This frame's look input; `z` is not used.
    void UpdateInput(float x, float y, float z);

private:
    void OnWake() override;
    void OnDestroy() override;

    void StaticBus_Player_Revive(const Event_Player_Revive* message);

    Platform::Ref<Platform::Camera> _camera;
    Platform::Ref<CameraThirdPerson> _cameraThirdPerson;
    Platform::Ref<CameraTutorial> _cameraTutorial;
    Platform::Ref<Platform::Transform> _cameraTransform;
};

}  // namespace Game
