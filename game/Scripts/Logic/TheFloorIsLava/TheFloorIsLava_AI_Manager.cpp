/*
 * Spawns a group of opponents around the spawn point when a level has been constructed, and passes
 * a won result on to them. The level is read from the mode's static state, which the level
 * constructor fills before it posts the event. The list of spawned opponents links the two
 * handlers.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_AI_Manager.h"

#include "game/Scripts/Event/TheFloorIsLava/TheFloorIsLavaEvents.h"
#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_AI_Character.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Level.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Static.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsVector.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<TheFloorIsLava_AI_Manager> kRegistration;

void TheFloorIsLava_AI_Manager::Describe(Fields<TheFloorIsLava_AI_Manager>& fields) {
    fields.Add("_aiTemplate", &TheFloorIsLava_AI_Manager::_aiTemplate);
    fields.Add("_count", &TheFloorIsLava_AI_Manager::_count);
    fields.Add("_aiIdleDurationRange", &TheFloorIsLava_AI_Manager::_aiIdleDurationRange);
    fields.Add("_aiRandomPositionRange", &TheFloorIsLava_AI_Manager::_aiRandomPositionRange);
}

void TheFloorIsLava_AI_Manager::OnWake() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Subscribe(
        this, &TheFloorIsLava_AI_Manager::StaticBus_TheFloorIsLava_LevelConstructed);
    StaticBus<Event_TheFloorIsLava_Result>::Subscribe(this,
                                                      &TheFloorIsLava_AI_Manager::StaticBus_TheFloorIsLava_Result);
}

void TheFloorIsLava_AI_Manager::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Unsubscribe(
        this, &TheFloorIsLava_AI_Manager::StaticBus_TheFloorIsLava_LevelConstructed);
    StaticBus<Event_TheFloorIsLava_Result>::Unsubscribe(this,
                                                        &TheFloorIsLava_AI_Manager::StaticBus_TheFloorIsLava_Result);
}

void TheFloorIsLava_AI_Manager::StaticBus_TheFloorIsLava_LevelConstructed() {
    const Transform& spawn = *TheFloorIsLava_Static::level()->points()->spawnPoint();
    // Emptying the list first keeps it to this level's opponents, so a later win is not passed to
    // those of an earlier one. A count of 0 or less leaves it empty.
    _ai.clear();
    for (int index = 0; index < _count; ++index) {
        const Ref<AI> ai = Instantiate<AI>(_aiTemplate);
        // The same range serves both axes with separate draws, so opponents spread over a square
        // and keep the spawn point's height. For a spawn at (10, 3, 4), draws of 1.5 and -0.5 give
        // (11.5, 3, 3.5).
        const float x = ExtensionsVector2::RandomWithin(_aiRandomPositionRange);
        const float z = ExtensionsVector2::RandomWithin(_aiRandomPositionRange);
        ai->character()->Revive(spawn.position() + Vector3{x, 0.f, z}, spawn.rotation());
        // Added now so that it is subscribed before the level start event, which the round posts
        // only after its fly-over.
        ai->sceneObject()->AddComponent<TheFloorIsLava_AI_Character>();
        ai->DrawIdleDuration(_aiIdleDurationRange);
        _ai.push_back(ai);
    }
}

void TheFloorIsLava_AI_Manager::StaticBus_TheFloorIsLava_Result(const Event_TheFloorIsLava_Result* message) {
    // A lost result is ignored here, so the opponents carry on while the player may still revive.
    if (message->isWin) {
        for (const Ref<AI>& ai : _ai) {
            ai->Win();
        }
    }
}

}  // namespace Game
