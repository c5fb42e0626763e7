/*
 * Holds the timing settings that designer-made steps have in common. A derived step exposes them
 * through `DescribeTiming`, makes its own tween, and passes it to `Schedule` to be configured and
 * placed.
 */
#pragma once

#include "platform/scene/SceneObject.h"
#include "platform/tween/Sequence.h"

namespace Wendle {

enum class AddType { Append, Join, Insert };

/// When and how the tween of a designer's step plays within its sequence.
class TweenStepTiming {
protected:
    // A template so that a derived step can pass its own field list. The registration has to
    // happen here, since derived classes cannot name the private members.
    template <class Step>
    static void DescribeTiming(Platform::Fields<Step>& fields) {
        fields.Add("_addType", &TweenStepTiming::_addType);
        fields.Add("_insertTime", &TweenStepTiming::_insertTime);
        fields.Add("_duration", &TweenStepTiming::_duration);
        fields.Add("_ease", &TweenStepTiming::_ease);
        fields.Add("_updateType", &TweenStepTiming::_updateType);
        fields.Add("_isIndependentUpdate", &TweenStepTiming::_isIndependentUpdate);
        fields.Add("_loopTime", &TweenStepTiming::_loopTime);
        fields.Add("_loopType", &TweenStepTiming::_loopType);
    }

    void Schedule(const Platform::Tween& tween, const Platform::Sequence& sequence) const;

    // Open to derived steps because `Schedule` does not use it: whoever makes the tween has to
    // give it this length.
    float _duration = 1.f;  ///< Seconds.

private:
    AddType _addType = AddType::Append;
    float _insertTime = 0.f;  ///< Seconds, for `Insert`.
    Platform::Ease _ease = Platform::Ease::Linear;
    Platform::UpdateMode _updateType = Platform::UpdateMode::Frame;
    bool _isIndependentUpdate = false;
    int _loopTime = 0;  ///< Passes; -1 for no end.
    Platform::LoopType _loopType = Platform::LoopType::Restart;
};

}  // namespace Wendle
