/*
 * Shows the dash's cooldown as a draining image. Parrix_Player posts a message with the cooldown's
 * length when a dash starts, and each message replaces the drain that is still running.
 */
#include "game/Scripts/Logic/Parrix/Parrix_UI_SkillButton.h"

#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "platform/ui/Image.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using Wendle::StaticBus;

const Registration<Parrix_UI_SkillButton> kRegistration;

void Parrix_UI_SkillButton::OnWake() {
    StaticBus<Event_Parrix_Skill>::Subscribe(this, &Parrix_UI_SkillButton::Skill);
    _image = GetComponent<Image>();
}

void Parrix_UI_SkillButton::OnDestroy() {
    StaticBus<Event_Parrix_Skill>::Unsubscribe(this, &Parrix_UI_SkillButton::Skill);
}

void Parrix_UI_SkillButton::Skill(const Event_Parrix_Skill* message) {
    _draining.Cancel();  // The fill runs on scaled time, so it can outlast the cooldown.
    _draining = ReduceFillAmountOverTime(message->cooldown).Forget();
}

// For a cooldown of 7 seconds the fill is 1 at first and 0.5 after 3.5. The loop ends without
// drawing an empty image, so the last line does that.
Flow<> Parrix_UI_SkillButton::ReduceFillAmountOverTime(float duration) {
    for (float elapsed = 0.f; elapsed < duration; elapsed += Clock::deltaTime()) {
        _image->SetFill(1.f - elapsed / duration);
        co_await NextFrame();
    }
    _image->SetFill(0.f);
}

}  // namespace Game
