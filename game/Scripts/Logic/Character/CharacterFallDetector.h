#pragma once

#include "wendle/Runtime/Components/TickComponent.h"

namespace Game {

class Character;

/// Kills a character that falls too far below its last footing.
class CharacterFallDetector : public Wendle::TickComponent {
public:
    static void Describe(Platform::Fields<CharacterFallDetector>& fields);

    float threshold() const { return _threshold; }
    void SetThreshold(float threshold) { _threshold = threshold; }

private:
    void OnWake() override;
    void OnDestroy() override;
    void Tick() override;

    void TakeFooting();
    bool IsOverGround() const;

    float _threshold = 10.f;
    bool _raycastCheckGround = false;  ///< Spares a character that has ground below it.
    float _raycastCheckGroundDistance = 15.f;
    Platform::Ref<Character> _character;
    float _groundY = 0.f;
};

}  // namespace Game
