#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Result.h"

#include <limits>

#include "game/Scripts/Data/DataTheFloorIsLava.h"
#include "game/Scripts/Event/TheFloorIsLava/TheFloorIsLavaEvents.h"
#include "game/Scripts/Factory/TheFloorIsLava_LevelConfig.h"
#include "game/Scripts/Logic/Result/ResultRevive.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "game/Scripts/Logic/Startup/LogHelper.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Static.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"
#include "wendle/Runtime/Views/View.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

// Seconds before each screen opens.
constexpr float kWinDelay = 2.f;
constexpr float kLoseDelay = 1.f;

}  // namespace

const Registration<TheFloorIsLava_Result> kRegistration;

void TheFloorIsLava_Result::Describe(Fields<TheFloorIsLava_Result>& fields) {
    fields.Add("_viewResultLose", &TheFloorIsLava_Result::_viewResultLose);
    fields.Add("_viewResultWin", &TheFloorIsLava_Result::_viewResultWin);
    fields.Show("_isEnded", &TheFloorIsLava_Result::_isEnded);
}

void TheFloorIsLava_Result::OnWake() {
    StaticBus<Event_TheFloorIsLava_Result>::Subscribe(this, &TheFloorIsLava_Result::StaticBus_TheFloorIsLava_Result);
}

void TheFloorIsLava_Result::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_Result>::Unsubscribe(this, &TheFloorIsLava_Result::StaticBus_TheFloorIsLava_Result);
}

void TheFloorIsLava_Result::StaticBus_TheFloorIsLava_Result(const Event_TheFloorIsLava_Result* message) {
    if (std::exchange(_isEnded, true)) {
        return;
    }
    if (!message->isWin) {
        LoseAsync().Forget();
        return;
    }
    const Ref<TheFloorIsLava_LevelConfig> config = std::exchange(TheFloorIsLava_Static::levelConfig(), nullptr);
    if (DataTheFloorIsLava::winCount() < std::numeric_limits<int>::max()) {
        DataTheFloorIsLava::SetWinCount(DataTheFloorIsLava::winCount() + 1);
    }
    config->data().Complete();
    LogHelper::TheFloorIsLava_Win(config);
    WinAsync().Forget();
}

Flow<> TheFloorIsLava_Result::WinAsync() {
    co_await Seconds(kWinDelay);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultWin);
    view->GetComponent<ResultWin>()->Construct(AdsPlacement::TheFloorIsLava_Win_Continue,
                                               AdsPlacement::TheFloorIsLava_Win_Home,
                                               {this, [] { SceneLoaderHelper::Reload(); }});
}

Flow<> TheFloorIsLava_Result::LoseAsync() {
    co_await Seconds(kLoseDelay);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultLose);
    view->GetComponent<ResultRevive>()->Construct(AdsPlacement::TheFloorIsLava_Revive_OK,
                                                  AdsPlacement::TheFloorIsLava_Revive_Cancel,
                                                  {this, &TheFloorIsLava_Result::ReviveView_EventRevive});
}

void TheFloorIsLava_Result::ReviveView_EventRevive(bool isRevive) {
    if (isRevive) {
        _isEnded = false;
        StaticBus<Event_TheFloorIsLava_Revive>::Post();
    } else {
        SceneLoaderHelper::Reload();
    }
}

}  // namespace Game
