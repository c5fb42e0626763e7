/*
 * Applies the designer's easing, clock and looping to a tween, then places it in the sequence. The
 * insert time matters for `Insert` alone, and the duration is not applied here.
 */
#include "wendle/Runtime/Animation/TweenStepTiming.h"

namespace Wendle {

using namespace Platform;

void TweenStepTiming::Schedule(const Tween& tween, const Sequence& sequence) const {
    tween.Eased(_ease).UpdatedIn(_updateType).Unscaled(_isIndependentUpdate).Looped(_loopTime, _loopType);
    switch (_addType) {
        case AddType::Append:
            sequence.Append(tween);
            break;
        case AddType::Join:
            sequence.Join(tween);
            break;
        case AddType::Insert:
            sequence.Insert(_insertTime, tween);
            break;
    }
}

}  // namespace Wendle
