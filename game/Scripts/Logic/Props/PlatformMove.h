#pragma once

#include "platform/motor/Mover.h"
#include "platform/tween/Sequence.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Wendle {
class AnimationSequence;
}

namespace Game {

/// Takes the `Mover` beside it wherever an `AnimationSequence` goes. The sequence must be set to manual stepping.
class PlatformMove : public Wendle::CachedComponent, public Platform::IMoverController {
public:
    void StepMover(Platform::Vector3& goalPosition, Platform::Quaternion& goalRotation, float deltaTime) override;

private:
    void OnStart() override;

    Platform::Ref<Wendle::AnimationSequence> _animationSequence;
    Platform::Sequence _sequence;
};

}  // namespace Game
