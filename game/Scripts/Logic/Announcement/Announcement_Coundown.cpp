/*
 * Runs the countdown as a flow that shows each digit for a second and "GO!" for the last half
 * second, restarting an animation with every change of text.
 */
#include "game/Scripts/Logic/Announcement/Announcement_Coundown.h"

#include "platform/fields/Fields.h"
#include "platform/ui/Label.h"
#include "wendle/Runtime/Animation/AnimationSequence.h"

namespace Game {

using namespace Platform;

const Registration<Announcement_Coundown> kRegistration;

void Announcement_Coundown::Describe(Fields<Announcement_Coundown>& fields) {
    fields.Add("_animCountdown", &Announcement_Coundown::_animCountdown);
    fields.Add("_animEnd", &Announcement_Coundown::_animEnd);
    fields.Add("_txtCountdown", &Announcement_Coundown::_txtCountdown);
}

Flow<> Announcement_Coundown::Countdown() {
    // This reference tests false once the component is destroyed, which lets the steps below skip
    // the label and the animations while the waits go on.
    const Ref<Announcement_Coundown> self = this;
    // Lets the flow run past the component's destruction, so that whoever awaits it still resumes
    // after 3 x 1 s + 0.5 s.
    co_await Outlive();
    sceneObject()->SetActive(true);
    _animCountdown->sequence().Complete();
    for (int digit = 3; digit > 0; --digit) {
        if (self) {
            _txtCountdown->SetText(std::to_string(digit));
            _animCountdown->sequence().Restart();
        }
        co_await Seconds(1);
    }
    if (self) {
        _txtCountdown->SetText("GO!");
        _animEnd->sequence().Restart();
    }
    co_await Seconds(0.5);
}

}  // namespace Game
