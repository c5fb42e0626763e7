#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Animator;
class AnimatorController;
}  // namespace Platform

namespace Game {

/// Works the animator that the skin brings. Until a skin has loaded, every operation does nothing.
class CharacterAnimator : public Platform::Component {
public:
    void SetSpeed(float speed);
    void SetJumping(bool isJumping);
    void SetClimbing(bool isClimbing);

    /// The height on the ladder.
    void SetClimbY(float y);
    void SetVelocityZ(float velocity);

    void SetAnimator(Platform::Ref<Platform::AnimatorController> controller);
    void PlayWin();
    void PlayBlock();
    void TurnOnParrixLayer();

private:
    Platform::Animator* animator();

    Platform::Ref<Platform::Animator> _animator;
};

}  // namespace Game
