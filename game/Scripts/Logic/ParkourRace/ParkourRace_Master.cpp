/*
 * Directs a race from loading to result. It opens the GUI and loads the level, announces that the
 * race is built, counts down and then releases the racers. From then on checkpoint events drive
 * it: opponents at the finish are counted, and the player's arrival there picks `Win` or `Lose`.
 * Both end the gameplay first and push their result view a second later.
 */
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Master.h"

#include "game/Scripts/Data/DataParkourRace.h"
#include "game/Scripts/Event/ParkourRace/ParkourRace_Events.h"
#include "game/Scripts/Logic/Announcement/Announcement_Coundown.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Checkpoint.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_GUI.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_Level.h"
#include "game/Scripts/Logic/ParkourRace/ParkourRace_LevelConstructor.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Result/ResultLose.h"
#include "game/Scripts/Logic/Result/ResultWin.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"
#include "wendle/Runtime/Scenes/SceneLoaderHelper.h"
#include "wendle/Runtime/Views/ViewHelper.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<ParkourRace_Master> kRegistration;

void ParkourRace_Master::Describe(Fields<ParkourRace_Master>& fields) {
    fields.Add("_viewGUI", &ParkourRace_Master::_viewGUI);
    fields.Add("_viewResultWin", &ParkourRace_Master::_viewResultWin);
    fields.Add("_viewResultLose", &ParkourRace_Master::_viewResultLose);
    fields.Show("_characterFinishCount", &ParkourRace_Master::_characterFinishCount);
    fields.Show("_isFinished", &ParkourRace_Master::_isFinished);
    fields.Show("_isInitialized", &ParkourRace_Master::_isInitialized);
}

void ParkourRace_Master::OnWake() {
    StaticBus<Event_ParkourRace_Checkpoint>::Subscribe(this, &ParkourRace_Master::StaticBus_ParkourRace_Checkpoint);
}

void ParkourRace_Master::OnStart() {
    // Posted from `OnStart` because the entrants subscribe when they wake.
    StaticBus<Event_ParkourRace_Construct_Start>::Post();
    // Must be found before `Construct` runs, which uses it to load the level.
    _levelConstrcutor = GetComponentInChildren<ParkourRace_LevelConstructor>();
    Construct().Forget();
}

void ParkourRace_Master::OnDestroy() {
    StaticBus<Event_ParkourRace_Checkpoint>::Unsubscribe(this, &ParkourRace_Master::StaticBus_ParkourRace_Checkpoint);
}

Flow<> ParkourRace_Master::Construct() {
    Flow<Ref<View>> opening = ViewHelper::PushWhenFreeAsync(this, _viewGUI);
    Flow<Ref<ParkourRace_Level>> loading = _levelConstrcutor->LoadLevelAsync(DataParkourRace::levelIndex());
    const Ref<View> view = co_await opening;
    // Both the view and the level are needed before the race can be announced: entering a racer
    // uses the progress bar and the start pad.
    co_await loading;
    // Set before the event below, whose handlers reach `gui()` through `Enter`.
    _gui = view->GetComponent<ParkourRace_GUI>();
    StaticBus<Event_ParkourRace_Construct_Complete>::Post();

    co_await Seconds(1);
    co_await _gui->announcementCountdown()->Countdown();
    StaticBus<Event_ParkourRace_Gameplay_Start>::Post();
    // Touches of the finish before this point are ignored.
    _isInitialized = true;
}

Flow<> ParkourRace_Master::Win() {
    Finish();
    // Advanced before the first wait, so the win counts even if the result view is never reached.
    // The GUI and the level loader read this index, so a reload brings the next level.
    DataParkourRace::SetLevelIndex(DataParkourRace::levelIndex() + 1);
    Player::instance()->character()->Win();
    co_await Seconds(1);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultWin);
    view->GetComponent<ResultWin>()->Construct(AdsPlacement::ParkourRace_Win_Continue,
                                               AdsPlacement::ParkourRace_Win_Home, &SceneLoaderHelper::Reload);
}

Flow<> ParkourRace_Master::Lose() {
    Finish();
    // Only the player's character is disabled; the opponents are not touched here. The level index
    // also stays, so the same level comes up again.
    Player::instance()->character()->SetEnabled(false);
    co_await Seconds(1);
    const Ref<View> view = co_await ViewHelper::PushWhenFreeAsync(this, _viewResultLose);
    view->GetComponent<ResultLose>()->Construct(AdsPlacement::ParkourRace_Lose_Retry,
                                                AdsPlacement::ParkourRace_Lose_Home);
}

void ParkourRace_Master::Finish() {
    StaticBus<Event_ParkourRace_Gameplay_End>::Post();
    // Keeps a further touch of the finish by the player from deciding the race twice.
    _isFinished = true;
}

void ParkourRace_Master::StaticBus_ParkourRace_Checkpoint(const Event_ParkourRace_Checkpoint* message) {
    // The flag is tested first, so the level is not dereferenced while it may still be loading.
    if (!_isInitialized || message->checkpoint != ParkourRace_Static::level()->finish()) {
        return;
    }
    // An opponent's arrival does not end the race, it only settles what the player's arrival will
    // mean. The count may pass the number of opponents through repeated touches, which is harmless
    // to the outcome because it is only compared with zero: 0 wins, 1 or 3 loses.
    if (!message->character->isPlayer()) {
        ++_characterFinishCount;
    } else if (!_isFinished) {
        (_characterFinishCount == 0 ? Win() : Lose()).Forget();
    }
}

}  // namespace Game
