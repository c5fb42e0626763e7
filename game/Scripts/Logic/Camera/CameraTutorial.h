#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"
#include "platform/tween/Sequence.h"

namespace Platform {
class Camera;
}

namespace Game {

/// Flies the camera somewhere, waits, and flies it back.
class CameraTutorial : public Platform::Component {
public:
    static void Describe(Platform::Fields<CameraTutorial>& fields);

    /// A flight that is under way stops where it is, and the new one returns to there.
    Platform::Sequence Play(const Platform::Vector3& position, const Platform::Vector3& eulerAngles);
    Platform::Sequence Play(Platform::Ref<Platform::Transform> target);

private:
    void OnDestroy() override;

    void AppendFlight(const Platform::Vector3& position, const Platform::Vector3& eulerAngles, float seconds,
                      Platform::Ease ease);

    Platform::Ref<Platform::Camera> _camera;
    Platform::Ref<Platform::SceneObject> _objDeactiveWhenPlay;  ///< Whatever else moves the camera.
    float _inDuration = 2.f;
    Platform::Ease _inEase = Platform::Ease::OutSine;
    float _stopDuration = 1.f;
    float _outDuration = 1.f;
    Platform::Ease _outEase = Platform::Ease::OutSine;
    Platform::Sequence _sequence;
};

}  // namespace Game
