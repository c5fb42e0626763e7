#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Transform.h"

namespace Game {

class Character;

/// Reports its character's pose in every frame in which it stands on firm ground.
class Ascendo_Character_TransformCheck : public Platform::Component {
public:
    const Platform::Vector3& lastStablePosition() const { return _lastStablePosition; }
    const Platform::Quaternion& lastStableRotation() const { return _lastStableRotation; }

    Platform::Event<const Ascendo_Character_TransformCheck&> eventTransformStable;

private:
    void OnStart() override;
    void OnFrame() override;
    void StorePose();

    Platform::Vector3 _lastStablePosition;
    Platform::Quaternion _lastStableRotation;
    Platform::Ref<Character> _character;
};

}  // namespace Game
