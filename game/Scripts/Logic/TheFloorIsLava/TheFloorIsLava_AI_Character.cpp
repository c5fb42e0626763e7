/*
 * Waits for the level start event and then adds the waypoint follower to its own scene object, so
 * the opponent has no follower from this class until then. The bus is static and outlives the
 * component, which is why the subscription is removed on destruction.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_AI_Character.h"

#include "game/Scripts/Event/TheFloorIsLava/TheFloorIsLavaEvents.h"
#include "game/Scripts/Logic/AI/Waypoint/AIFollowWaypoint.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<TheFloorIsLava_AI_Character> kRegistration;

void TheFloorIsLava_AI_Character::OnWake() {
    StaticBus<Event_TheFloorIsLava_LevelStart>::Subscribe(
        this, &TheFloorIsLava_AI_Character::StaticBus_TheFloorIsLava_LevelStart);
}

void TheFloorIsLava_AI_Character::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_LevelStart>::Unsubscribe(
        this, &TheFloorIsLava_AI_Character::StaticBus_TheFloorIsLava_LevelStart);
}

void TheFloorIsLava_AI_Character::StaticBus_TheFloorIsLava_LevelStart() {
    sceneObject()->AddComponent<AIFollowWaypoint>();
}

}  // namespace Game
