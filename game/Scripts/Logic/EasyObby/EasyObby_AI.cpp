/*
 * Creates the opponents once, on start, and turns each general AI into a runner of this course by
 * adding two components to its character.
 */
#include "game/Scripts/Logic/EasyObby/EasyObby_AI.h"

#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/EasyObby/EasyObby.h"
#include "game/Scripts/Logic/EasyObby/EasyObby_Character_AI.h"

namespace Game {

using namespace Platform;

const Registration<EasyObby_AI> kRegistration;

void EasyObby_AI::Describe(Fields<EasyObby_AI>& fields) {
    fields.Add("_aiTemplate", &EasyObby_AI::_aiTemplate);
    fields.Add("_count", &EasyObby_AI::_count);
    fields.Add("_idleDurationRange", &EasyObby_AI::_idleDurationRange);
}

void EasyObby_AI::OnStart() {
    for (int spawned = 0; spawned < _count; ++spawned) {
        AI& ai = *Instantiate<AI>(_aiTemplate);
        ai.character()->sceneObject()->AddComponent<EasyObby_Character>();
        // Added after EasyObby_Character, which it looks up on the same object when it wakes.
        ai.character()->sceneObject()->AddComponent<EasyObby_Character_AI>();
        ai.DrawIdleDuration(_idleDurationRange);
    }
}

}  // namespace Game
