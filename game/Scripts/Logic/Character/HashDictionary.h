/*
 * Hashes the animator's names at compile time, so that callers pass integers and no string is
 * hashed in play. A name that changes in the animator must change here too.
 */
#pragma once

#include "platform/animation/Animator.h"

namespace Game {

/// The parameters and states of the characters' animator.
struct HashDictionary {
    static constexpr int velocityX = Platform::Animator::Hash("VelocityX");
    static constexpr int velocityZ = Platform::Animator::Hash("VelocityZ");
    static constexpr int climbY = Platform::Animator::Hash("ClimbY");
    static constexpr int jumping = Platform::Animator::Hash("Jumping");
    static constexpr int climbing = Platform::Animator::Hash("Climbing");
    static constexpr int win = Platform::Animator::Hash("Win");
    // The string is what counts, and here it differs from the field's name.
    static constexpr int block = Platform::Animator::Hash("SlashEnd");
};

}  // namespace Game
