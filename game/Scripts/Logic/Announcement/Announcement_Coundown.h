#pragma once

#include "platform/flow/Flow.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}  // namespace Platform

namespace Wendle {
class AnimationSequence;
}  // namespace Wendle

namespace Game {

/// Counts "3", "2", "1", "GO!".
class Announcement_Coundown : public Platform::Component {
public:
    static void Describe(Platform::Fields<Announcement_Coundown>& fields);

    /// Takes 3.5 s of scaled time, even when the component is destroyed meanwhile.
    Platform::Flow<> Countdown();

private:
    Platform::Ref<Wendle::AnimationSequence> _animCountdown;  ///< Played for each digit.
    Platform::Ref<Wendle::AnimationSequence> _animEnd;        ///< Played for "GO!"; it hides the object.
    Platform::Ref<Platform::Label> _txtCountdown;
};

}  // namespace Game
