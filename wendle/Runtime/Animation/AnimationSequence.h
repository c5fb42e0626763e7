#pragma once

#include <memory>
#include <vector>

#include "platform/tween/Sequence.h"
#include "wendle/Runtime/Animation/AnimationSequenceStep.h"
#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Graphic;
class UiRect;
}  // namespace Platform

namespace Wendle {

/// A tween sequence written in a data file:
///
///     AnimationSequence:
///       _actionOnEnable: Restart
///       _loopCount: -1
///       _loopType: Yoyo
///       _steps: [{type: AnimationSequenceStepTransformMove, _value: [0, 2, 0], _duration: 3, _ease: InOutSine}]
///
/// Every step reads its target when the sequence is built, not when its turn comes: a step that goes on from an earlier
/// one needs `_changeStartValue`.
class AnimationSequence : public CachedComponent {
public:
    // Flags.
    enum class ActionOnEnable { None = 0, Restart = 2, Complete = 4, PlayFoward = 8, PlayBackwards = 16 };
    enum class ActionOnDisable { None = 0, Kill = 2, Pause = 4 };

    static void Describe(Platform::Fields<AnimationSequence>& fields);

    /// Builds it first unless it is alive, from the targets' values as they are then.
    Platform::Sequence sequence();
    void InitSequence();

    // Neither builds it.
    void Play() { _sequence.Play(); }
    void Restart() { _sequence.Restart(); }

    Platform::Ref<Platform::UiRect> uiRect();
    Platform::Ref<Platform::Graphic> graphic();

private:
    void OnEnable() override;
    void OnDisable() override;

    std::vector<std::unique_ptr<AnimationSequenceStep>> _steps;
    bool _isAutoKill = true;
    ActionOnEnable _actionOnEnable = ActionOnEnable::None;
    ActionOnDisable _actionOnDisable = ActionOnDisable::None;
    int _loopCount = 0;  ///< Passes; -1 for no end.
    Platform::LoopType _loopType = Platform::LoopType::Restart;
    Platform::UpdateMode _updateType = Platform::UpdateMode::Frame;
    bool _isIndependentUpdate = false;  ///< Runs on unscaled time.
    float _delay = 0.f;                 ///< Seconds.
    Platform::Sequence _sequence;
    Platform::Ref<Platform::UiRect> _uiRect;
    Platform::Ref<Platform::Graphic> _graphic;
};

}  // namespace Wendle
