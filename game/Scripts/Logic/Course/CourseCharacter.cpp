/*
 * Tracks a character's progress over the checkpoints and schedules its return after a death.
 * `OnStart` hooks the death event, which starts a delay that ends in `Revive`. A checkpoint must
 * be set before that happens, as `Revive` uses the current one unchecked.
 */
#include "game/Scripts/Logic/Course/CourseCharacter.h"

#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Course/CourseCheckpoint.h"
#include "platform/tween/Tweens.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"

namespace Game {

using namespace Platform;

Ref<Character> CourseCharacter::character() {
    if (!_character) {
        _character = GetComponent<Character>();
    }
    return _character;
}

void CourseCharacter::SetCheckpointCurrent(Ref<CourseCheckpoint> checkpoint) {
    _checkpointCurrent = checkpoint;
    _checkpointNext = Wendle::ExtensionsArray::GetClamp(rules().checkpoints(), checkpoint->index() + 1);
    // Raised last, so that listeners see both checkpoints already updated.
    eventCheckpointChanged.Raise();
}

void CourseCharacter::Revive() {
    _tween.Kill();
    _checkpointCurrent->DropIn(*character());
}

void CourseCharacter::OnDestroy() {
    _tween.Kill();
}

bool CourseCharacter::TryAdopt(Ref<CourseCheckpoint> checkpoint, Ref<Character> entrant) {
    const bool adopts =
        entrant == character() && (!_checkpointCurrent || checkpoint->index() > _checkpointCurrent->index());
    if (adopts) {
        SetCheckpointCurrent(checkpoint);
    }
    return adopts;
}

void CourseCharacter::Character_EventDie() {
    // A further death restarts the delay, so that only one revival is pending.
    _tween.Kill();
    _tween = Tweens::After(rules().reviveDelay(), {this, &CourseCharacter::Revive});
}

void CourseCharacter::OnStart() {
    character()->eventDie.Add(this, &CourseCharacter::Character_EventDie);
}

}  // namespace Game
