#include "game/Scripts/Logic/Parrix/Parrix_Result.h"

#include "game/Scripts/Logic/Result/ResultRevive.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"
#include "wendle/Runtime/Views/View.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<Parrix_Result> kRegistration;

void Parrix_Result::Describe(Fields<Parrix_Result>& fields) {
    fields.Add("_viewResultLose", &Parrix_Result::_viewResultLose);
    fields.Add("_viewResultWin", &Parrix_Result::_viewResultWin);
    fields.Show("_isEnded", &Parrix_Result::_isEnded);
}

void Parrix_Result::OnWake() {
    StaticBus<Event_Parrix_Result>::Subscribe(this, &Parrix_Result::StaticBus_Parrix_Result);
}

void Parrix_Result::OnDestroy() {
    StaticBus<Event_Parrix_Result>::Unsubscribe(this, &Parrix_Result::StaticBus_Parrix_Result);
}

void Parrix_Result::StaticBus_Parrix_Result(const Event_Parrix_Result* message) {
    if (std::exchange(_isEnded, true)) {
        return;
    }
    if (message->isWin) {
        WinAsync().Forget();
    } else {
        LoseAsync().Forget();
    }
}

Flow<> Parrix_Result::WinAsync() {
    co_await Seconds(2);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultWin);
    view->GetComponent<ResultWin>()->Construct(AdsPlacement::Parrix_Win_Continue, AdsPlacement::Parrix_Win_Home,
                                               &SceneLoaderHelper::Reload);
}

Flow<> Parrix_Result::LoseAsync() {
    co_await Seconds(1);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultLose);
    view->GetComponent<ResultRevive>()->Construct(AdsPlacement::Parrix_Revive_OK, AdsPlacement::Parrix_Revive_Cancel,
                                                  {this, &Parrix_Result::ReviveView_EventRevive});
}

void Parrix_Result::ReviveView_EventRevive(bool isRevive) {
    if (isRevive) {
        _isEnded = false;
        StaticBus<Event_Parrix_Revive>::Post();
    } else {
        SceneLoaderHelper::Reload();
    }
}

}  // namespace Game
