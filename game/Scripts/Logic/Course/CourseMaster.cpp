/*
 * Opens the course's screen at the start and hands over to the concrete course through
 * `PostConstructed`. The win screen is opened on request by `SpawnResultView`, which
 * `CoursePlayer` calls at the last checkpoint.
 */
#include "game/Scripts/Logic/Course/CourseMaster.h"

#include "game/Scripts/Data/GameConstants.h"
#include "game/Scripts/Logic/Course/CourseGUI.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

void GoHome() {
    SceneLoaderHelper::Load(GameConstants::sceneHome);
}

}  // namespace

void CourseMaster::Describe(Fields<CourseMaster>& fields) {
    fields.Add("_viewGUI", &CourseMaster::_viewGUI);
    fields.Add("_viewResultWin", &CourseMaster::_viewResultWin);
}

Flow<> CourseMaster::SpawnResultView() {
    // Leaves a second on the final pad before the win screen is requested.
    co_await Seconds(1);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultWin);
    view->GetComponent<ResultWin>()->Construct(rules().adsWinContinue, rules().adsWinHome, &GoHome);
}

void CourseMaster::OnStart() {
    ConstructStart().Forget();
}

Flow<> CourseMaster::ConstructStart() {
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewGUI);
    // Must precede `PostConstructed`, which may rely on `gui()`.
    _gui = view->GetComponent<CourseGUI>();
    PostConstructed();
}

}  // namespace Game
