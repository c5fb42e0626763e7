#pragma once

#include "platform/core/Event.h"
#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Game {

class Character;

/// Grows and shrinks a character, and with it how fast it runs and how high it jumps.
class CharacterScale : public Platform::Component {
public:
    static void Describe(Platform::Fields<CharacterScale>& fields);

    float scaleCurrent() const { return _scaleCurrent; }

    /// Growing is refused, without an event, where there is no headroom.
    void SetScale(float scale);

    Platform::Event<float> eventScaleChanged;

private:
    void OnStart() override;

    void CaptureOrigin();

    Platform::Ref<Character> _character;

    // As they are at size 1.
    float _originCapsuleRadius = 0.f;
    float _originCapsuleHeight = 0.f;
    float _originCapsuleYOffset = 0.f;
    float _originStableMoveSpeedMax = 0.f;
    float _originAirMoveSpeedMax = 0.f;
    float _originJumpUpSpeed = 0.f;
    Platform::Vector3 _originGravity;
    float _originFallThreshold = 0.f;

    float _scaleCurrent = 1.f;
};

}  // namespace Game
