/*
 * Turns a level's list of kinds into opponents that are ready to fight. When the level is
 * constructed, it lowers the kinds if the loss count calls for it, then Spawn builds one opponent
 * per entry at the map's start position of the same index. Spawn enters the new character with the
 * ball, as a target, and with the Parrix_Manager, as an enemy to count. SetMap has to come before
 * the construction event, whose handler reads the map.
 */
#include "game/Scripts/Logic/Parrix/Parrix_AI_Manager.h"

#include "game/Scripts/Data/DataParrix.h"
#include "game/Scripts/Factory/Parrix_LevelConfig.h"
#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/AI/Waypoint/AIFollowWaypoint.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Parrix/Parrix_AI_Character.h"
#include "game/Scripts/Logic/Parrix/Parrix_Ball.h"
#include "game/Scripts/Logic/Parrix/Parrix_Manager.h"
#include "game/Scripts/Logic/Parrix/Parrix_Map.h"
#include "platform/animation/AnimatorController.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "wendle/Runtime/Audio/AudioConfig.h"
#include "wendle/Runtime/Extensions/ExtensionsSceneObject.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

const Registration<Parrix_AI_Manager> kRegistration;

constexpr int kLossesBeforeEasing = 2;

// Normal_3 becomes Normal_2 and Target_2 becomes Target_1, while the lowest of either group stays
// as it is and cannot slip out of its group. The subtraction needs each kind to stand right after
// its easier one in AIType.
AIType Eased(AIType kind) {
    const bool isEasiest = kind == AIType::Normal_1 || kind == AIType::Target_1;
    return isEasiest ? kind : static_cast<AIType>(static_cast<int>(kind) - 1);
}

}  // namespace

void Parrix_AI_Manager::Describe(Fields<Parrix_AI_Manager>& fields) {
    fields.Add("_aiTemplate", &Parrix_AI_Manager::_aiTemplate);
    fields.Add("_animator", &Parrix_AI_Manager::_animator);
    fields.Add("_aiIdleDurationRange", &Parrix_AI_Manager::_aiIdleDurationRange);
    fields.Add("_aiRandomPositionRange", &Parrix_AI_Manager::_aiRandomPositionRange);
    fields.Show("_map", &Parrix_AI_Manager::_map);
    fields.Show("_ai", &Parrix_AI_Manager::_ai);
    fields.Add("_slash", &Parrix_AI_Manager::_slash);
    fields.Add("_atkSfx", &Parrix_AI_Manager::_atkSfx);
    fields.Add("_vfxSlash", &Parrix_AI_Manager::_vfxSlash);
}

void Parrix_AI_Manager::OnWake() {
    _map = World::Find<Parrix_Map>();
    _ball = World::Find<Parrix_Ball>();
    StaticBus<Event_Parrix_LevelConstructed>::Subscribe(this, &Parrix_AI_Manager::StaticBus_Parrix_LevelConstructed);
    StaticBus<Event_Parrix_Result>::Subscribe(this, &Parrix_AI_Manager::StaticBus_Parrix_Result);
}

void Parrix_AI_Manager::OnDestroy() {
    StaticBus<Event_Parrix_LevelConstructed>::Unsubscribe(this, &Parrix_AI_Manager::StaticBus_Parrix_LevelConstructed);
    StaticBus<Event_Parrix_Result>::Unsubscribe(this, &Parrix_AI_Manager::StaticBus_Parrix_Result);
}

void Parrix_AI_Manager::StaticBus_Parrix_LevelConstructed(const Event_Parrix_LevelConstructed* message) {
    const bool eases = DataParrix::loseCount() >= kLossesBeforeEasing;
    _ai.clear();
    for (const AIType kind : message->ais) {
        // The size is read before the push, so the first opponent takes position 0. The map needs
        // a position for each entry of the list.
        _ai.push_back(Spawn(eases ? Eased(kind) : kind, _map->AiStartPosition.at(_ai.size())->position()));
    }
}

Ref<AI> Parrix_AI_Manager::Spawn(AIType kind, const Vector3& position) {
    const Ref<AI> ai = ExtensionsSceneObject::Create<AI>(_aiTemplate);
    // It does not follow waypoints until StartGame or the level start event enables this.
    ai->sceneObject()->AddComponent<AIFollowWaypoint>()->SetEnabled(false);

    Character& character = *ai->transform()->child(0)->GetComponent<Character>();
    Parrix_AI_Character& fighter = *character.sceneObject()->AddComponent<Parrix_AI_Character>();
    fighter.aiType = kind;
    fighter.SetHit();
    fighter.Equip(_animator, _slash, _atkSfx, _vfxSlash);

    ai->DrawIdleDuration(_aiIdleDurationRange);

    // Both lists take the character's transform, not that of the AI above it, because a death is
    // matched by the character's transform when it is taken off.
    _ball->AddTarget(character.transform());
    GetComponent<Parrix_Manager>()->AddEnemy(character.transform());
    character.Revive(position, LookRotation(position));
    return ai;
}

}  // namespace Game
