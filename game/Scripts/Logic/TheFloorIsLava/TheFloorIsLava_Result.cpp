/*
 * Turns the result event into the end of a round and supplies what is particular to this mode: the
 * ad placements, the bookkeeping of a win and the revive event. The shared course of the ending is
 * in RoundResult::End.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Result.h"

#include "game/Scripts/Data/DataTheFloorIsLava.h"
#include "game/Scripts/Factory/TheFloorIsLava_LevelConfig.h"
#include "game/Scripts/Logic/Startup/LogHelper.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Static.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<TheFloorIsLava_Result> kRegistration;

void TheFloorIsLava_Result::OnWake() {
    StaticBus<Event_TheFloorIsLava_Result>::Subscribe(this, &TheFloorIsLava_Result::StaticBus_TheFloorIsLava_Result);
}

void TheFloorIsLava_Result::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_Result>::Unsubscribe(this, &TheFloorIsLava_Result::StaticBus_TheFloorIsLava_Result);
}

RoundResult::Placements TheFloorIsLava_Result::placements() const {
    return {
        .winContinue = AdsPlacement::TheFloorIsLava_Win_Continue,
        .winHome = AdsPlacement::TheFloorIsLava_Win_Home,
        .reviveOk = AdsPlacement::TheFloorIsLava_Revive_OK,
        .reviveCancel = AdsPlacement::TheFloorIsLava_Revive_Cancel,
    };
}

void TheFloorIsLava_Result::RecordWin() {
    const Ref<TheFloorIsLava_LevelConfig> config = TheFloorIsLava_Static::levelConfig();
    // The count also picks the middle card of the next offer, so a win moves that card one level
    // on in the list.
    DataTheFloorIsLava::SetWinCount(DataTheFloorIsLava::winCount() + 1);
    config->data().Complete();
    LogHelper::TheFloorIsLava_Win(config);
    // With this cleared, the next StartGame opens the selector instead of this level.
    TheFloorIsLava_Static::levelConfig() = nullptr;
}

void TheFloorIsLava_Result::PostRevive() {
    StaticBus<Event_TheFloorIsLava_Revive>::Post();
}

}  // namespace Game
