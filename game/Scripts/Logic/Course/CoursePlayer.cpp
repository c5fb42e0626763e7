/*
 * Connects the player's character to the course's stored progress, ads, tutorial indicator and win
 * screen. `InitCharacter` creates the player and puts it on the stored checkpoint. From then on
 * each checkpoint change passes through one handler, whether the player got there by running or by
 * skipping. The stored index only grows there.
 */
#include "game/Scripts/Logic/Course/CoursePlayer.h"

#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Course/CourseCharacter.h"
#include "game/Scripts/Logic/Course/CourseCheckpoint.h"
#include "game/Scripts/Logic/Course/CourseGUI.h"
#include "game/Scripts/Logic/Course/CourseMaster.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"

namespace Game {

using namespace Platform;

void CoursePlayer::Describe(Fields<CoursePlayer>& fields) {
    fields.Add("_tutorialIndicator", &CoursePlayer::_tutorialIndicator);
    fields.Add("_playerTemplate", &CoursePlayer::_playerTemplate);
}

void CoursePlayer::OnWake() {
    _master = GetComponent<CourseMaster>();
}

// Call this once the master's screen is open, since the last line subscribes to `gui()`.
void CoursePlayer::InitCharacter() {
    _character = Enrol(*Instantiate<Player>(_playerTemplate));
    // Subscribed before `PlaceAt`, so that the first placement is handled like any later change.
    _character->eventCheckpointChanged.Add(this, &CoursePlayer::Character_EventCheckpointChanged);
    PlaceAt(rules().checkpointIndex().value());
    _character->character()->eventDie.Add(this, &CoursePlayer::Character_EventDie);
    _master->gui()->eventSkip.Add(this, &CoursePlayer::GUI_EventSkip);
}

void CoursePlayer::UpdateTutorialIndicator() {
    const Vector3 here = _character->checkpointCurrent()->transform()->position();
    const Vector3 next = _character->checkpointNext()->transform()->position();
    // On the last checkpoint the next one is the same pad, so there is nothing to point at and the
    // indicator is off.
    _tutorialIndicator->SetActive(_character->checkpointCurrent()->index() < std::ssize(rules().checkpoints()) - 1);
    _tutorialIndicator->transform()->SetPosition(next);
    _tutorialIndicator->transform()->SetForward(Normalized(next - here));
}

void CoursePlayer::PlaceAt(int checkpointIndex) {
    // The checkpoint is set first because `Revive` drops the character on the current one. The
    // clamp keeps an index past the end on the last pad.
    _character->SetCheckpointCurrent(Wendle::ExtensionsArray::GetClamp(rules().checkpoints(), checkpointIndex));
    _character->Revive();
}

void CoursePlayer::Character_EventCheckpointChanged() {
    CourseCheckpoint& checkpoint = *_character->checkpointCurrent();
    const int index = checkpoint.index();
    // Being placed on the stored checkpoint, say 3 when 3 is stored, is no progress and brings
    // neither effect nor ad.
    if (index <= rules().checkpointIndex().value()) {
        return;
    }
    rules().checkpointIndex().SetValue(index);
    // The starting pad is recorded without an effect, and likewise without an ad below.
    if (index > 0) {
        checkpoint.PlayFX();
    }
    UpdateTutorialIndicator();
    if (index > 0) {
        AdsHelper::ShowInterstitialBreak(rules().adsCheckpoint);
    }
    // With 5 checkpoints, index 4 ends the course.
    if (index >= rules().checkpointCount() - 1) {
        _master->SpawnResultView().Forget();
    }
}

void CoursePlayer::Character_EventDie() {
    // Only the ad is handled here; `CourseCharacter` times the revival from the same event.
    AdsHelper::ShowInterstitialBreak(rules().adsDie);
}

void CoursePlayer::GUI_EventSkip() {
    // Moving from 2 to 3 raises the change event, which stores 3 and plays the effect just as an
    // arrival on foot would.
    PlaceAt(rules().checkpointIndex().value() + 1);
}

}  // namespace Game
