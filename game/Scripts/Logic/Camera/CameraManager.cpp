/*
 * Passes look input on to the third-person camera and, when a character revives, puts that camera
 * behind it. It listens for the revive from wake to destroy.
 */
#include "game/Scripts/Logic/Camera/CameraManager.h"

#include "game/Scripts/Event/Player/PlayerEvents.h"
#include "game/Scripts/Logic/Camera/CameraThirdPerson.h"
#include "game/Scripts/Logic/Camera/CameraTutorial.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "platform/fields/Fields.h"
#include "platform/render/Camera.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using Wendle::StaticBus;

const Registration<CameraManager> kRegistration;

void CameraManager::Describe(Fields<CameraManager>& fields) {
    fields.Add("_camera", &CameraManager::_camera);
    fields.Add("_cameraThirdPerson", &CameraManager::_cameraThirdPerson);
    fields.Add("_cameraTutorial", &CameraManager::_cameraTutorial);
}

Ref<Transform> CameraManager::cameraTransform() {
    // Fetched on first use and then kept, so callers need not wait for this component's start.
    if (!_cameraTransform) {
        _cameraTransform = _camera->transform();
    }
    return _cameraTransform;
}

void CameraManager::UpdateInput(float x, float y, float z) {
    _cameraThirdPerson->UpdateInput(x, y, z);
}

void CameraManager::OnWake() {
    StaticBus<Event_Player_Revive>::Subscribe(this, &CameraManager::StaticBus_Player_Revive);
}

void CameraManager::OnDestroy() {
    StaticBus<Event_Player_Revive>::Unsubscribe(this, &CameraManager::StaticBus_Player_Revive);
}

void CameraManager::StaticBus_Player_Revive(const Event_Player_Revive* message) {
    if (message && message->character) {
        const Transform& revived = *message->character->transform();
        // The offset is in the character's own frame, so the camera comes up behind its back
        // whichever way it faces: for an unturned, unscaled character at the origin that is (0,
        // 10, -20). The pose is applied one frame later, by CameraThirdPerson.
        _cameraThirdPerson->SetPositionAndRotation(revived.TransformPoint({0.f, 10.f, -20.f}), revived.rotation());
    }
}

}  // namespace Game
