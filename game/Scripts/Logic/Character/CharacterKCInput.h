#pragma once

#include "platform/math/Rotation.h"

namespace Game {

/// What the player asks of a character in one frame.
struct CharacterKCInputPlayer {
    float moveAxisForward = 0.f;
    float moveAxisRight = 0.f;
    Platform::Quaternion cameraRotation;
    bool jumpDown = false;
    bool jetpackDown = false;

    void Reset() { *this = {}; }
};

/// What an opponent's brain asks of it. The vectors are in the world.
struct CharacterKCInputAI {
    Platform::Vector3 moveVector;
    Platform::Vector3 lookVector;
    bool jump = false;
};

}  // namespace Game
