/*
 * Instantiates a level's template under a root, publishes the level and its config in the mode's
 * static state, and announces it on the bus. It keeps its own reference so that the level is
 * removed along with this component.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_LevelConstructor.h"

#include "game/Scripts/Event/TheFloorIsLava/TheFloorIsLavaEvents.h"
#include "game/Scripts/Factory/TheFloorIsLava_LevelConfig.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Level.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Static.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<TheFloorIsLava_LevelConstructor> kRegistration;

void TheFloorIsLava_LevelConstructor::Describe(Fields<TheFloorIsLava_LevelConstructor>& fields) {
    fields.Add("_root", &TheFloorIsLava_LevelConstructor::_root);
}

Flow<> TheFloorIsLava_LevelConstructor::SpawnLevel(Ref<TheFloorIsLava_LevelConfig> levelConfig) {
    const Ref<SceneObject> instance = co_await InstantiateAsync(levelConfig->template_(), _root);
    _level = instance->GetComponent<TheFloorIsLava_Level>();
    // The static state must be set before the event is posted, because the handlers for the
    // opponents and the round read the level from it.
    TheFloorIsLava_Static::level() = _level;
    TheFloorIsLava_Static::levelConfig() = levelConfig;
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Post();
}

void TheFloorIsLava_LevelConstructor::OnDestroy() {
    // Empty if this is destroyed before a level has been spawned.
    if (_level) {
        Destroy(_level->sceneObject());
    }
}

}  // namespace Game
