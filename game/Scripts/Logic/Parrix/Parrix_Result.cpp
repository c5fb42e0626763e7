/*
 * Listens for the arena's result message from waking until destruction, and gives the shared round
 * result this game's ad placements and its own revive message.
 */
#include "game/Scripts/Logic/Parrix/Parrix_Result.h"

#include "platform/fields/Fields.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<Parrix_Result> kRegistration;

void Parrix_Result::OnWake() {
    StaticBus<Event_Parrix_Result>::Subscribe(this, &Parrix_Result::StaticBus_Parrix_Result);
}

void Parrix_Result::OnDestroy() {
    StaticBus<Event_Parrix_Result>::Unsubscribe(this, &Parrix_Result::StaticBus_Parrix_Result);
}

RoundResult::Placements Parrix_Result::placements() const {
    return {
        .winContinue = AdsPlacement::Parrix_Win_Continue,
        .winHome = AdsPlacement::Parrix_Win_Home,
        .reviveOk = AdsPlacement::Parrix_Revive_OK,
        .reviveCancel = AdsPlacement::Parrix_Revive_Cancel,
    };
}

void Parrix_Result::PostRevive() {
    // Parrix_Player listens for this and stands the character up again at its lastPos.
    StaticBus<Event_Parrix_Revive>::Post();
}

}  // namespace Game
