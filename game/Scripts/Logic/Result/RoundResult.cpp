/*
 * Turns the end of a round into a screen. `End` starts one of two flows, which wait, push a view
 * and hand it placements and a callback; the callback then reloads the scene or, after a revive,
 * lets the round go on.
 */
#include "game/Scripts/Logic/Result/RoundResult.h"

#include "game/Scripts/Logic/Result/ResultRevive.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"
#include "wendle/Runtime/Views/View.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

void RoundResult::Describe(Fields<RoundResult>& fields) {
    fields.Add("_viewResultLose", &RoundResult::_viewResultLose);
    fields.Add("_viewResultWin", &RoundResult::_viewResultWin);
    fields.Show("_isEnded", &RoundResult::_isEnded);
}

void RoundResult::End(bool isWin) {
    // Tests and sets the flag in one step, so a second result during the pause is dropped.
    if (std::exchange(_isEnded, true)) {
        return;
    }
    if (isWin) {
        // Recorded before the pause in `WinAsync`, so it does not depend on the screen appearing.
        RecordWin();
        WinAsync().Forget();
    } else {
        LoseAsync().Forget();
    }
}

Flow<> RoundResult::WinAsync() {
    co_await Seconds(2);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultWin);
    view->GetComponent<ResultWin>()->Construct(placements().winContinue, placements().winHome,
                                               &SceneLoaderHelper::Reload);
}

Flow<> RoundResult::LoseAsync() {
    co_await Seconds(1);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultLose);
    view->GetComponent<ResultRevive>()->Construct(placements().reviveOk, placements().reviveCancel,
                                                  {this, &RoundResult::ReviveView_EventRevive});
}

void RoundResult::ReviveView_EventRevive(bool isRevive) {
    if (isRevive) {
        // Cleared before `PostRevive`, so that the revived round can end again.
        _isEnded = false;
        PostRevive();
    } else {
        SceneLoaderHelper::Reload();
    }
}

}  // namespace Game
