/*
 * Sizes the lava to a level and lifts it at a steady speed up to the level's lava height. The
 * level event sets size, place and speed and leaves the lava hidden; Raise starts the movement, so
 * it must come after that event. OnFrame then moves the lava and reports the time left, until the
 * height is reached or the player dies. TheFloorIsLava_Static must hold the level before the event
 * is posted.
 */
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Raiser.h"

#include "game/Scripts/Event/Player/PlayerEvents.h"
#include "game/Scripts/Event/TheFloorIsLava/TheFloorIsLavaEvents.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Level.h"
#include "game/Scripts/Logic/TheFloorIsLava/TheFloorIsLava_Static.h"
#include "platform/core/Clock.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Extensions/ExtensionsTransform.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

namespace {

constexpr float kPlaneSide = 10.f;  ///< Of the lava at a scale of 1.

}  // namespace

const Registration<TheFloorIsLava_Raiser> kRegistration;

void TheFloorIsLava_Raiser::Describe(Fields<TheFloorIsLava_Raiser>& fields) {
    fields.Add("_platformLava", &TheFloorIsLava_Raiser::_platformLava);
    fields.Show("_raiseSpeed", &TheFloorIsLava_Raiser::_raiseSpeed);
    fields.Show("_raiseEnable", &TheFloorIsLava_Raiser::_raiseEnable);
}

void TheFloorIsLava_Raiser::OnWake() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Subscribe(
        this, &TheFloorIsLava_Raiser::StaticBus_TheFloorIsLavaLevelLoaded);
    StaticBus<Event_Player_Die>::Subscribe(this, &TheFloorIsLava_Raiser::StaticBus_Player_Die);
}

void TheFloorIsLava_Raiser::OnDestroy() {
    StaticBus<Event_TheFloorIsLava_LevelConstructed>::Unsubscribe(
        this, &TheFloorIsLava_Raiser::StaticBus_TheFloorIsLavaLevelLoaded);
    StaticBus<Event_Player_Die>::Unsubscribe(this, &TheFloorIsLava_Raiser::StaticBus_Player_Die);
}

void TheFloorIsLava_Raiser::OnStart() {
    _platformLava->sceneObject()->SetActive(false);
}

void TheFloorIsLava_Raiser::StaticBus_TheFloorIsLavaLevelLoaded() {
    const TheFloorIsLava_Level& level = *TheFloorIsLava_Static::level();
    const auto& [center, extents] = level.bounds();
    _raiseSpeed = level.lavaHeight() / level.lavaDuration();
    // Extents are half sizes: 25 along x means 50 units, and so a scale of 5.
    _platformLava->SetLocalScale({2.f * extents.x / kPlaneSide, 1.f, 2.f * extents.z / kPlaneSide});
    // Half the height below the centre is the bottom of the bounds.
    _platformLava->SetPosition(center - kUp * extents.y);
    _platformLava->sceneObject()->SetActive(false);
}

void TheFloorIsLava_Raiser::Raise(float deltaY) {
    ExtensionsTransform::TranslateY(_platformLava, deltaY);
    _platformLava->sceneObject()->SetActive(true);
    // This also resumes a rise that a death stopped, at the speed set for the level.
    _raiseEnable = true;
}

void TheFloorIsLava_Raiser::OnFrame() {
    if (!_raiseEnable) {
        return;
    }
    const TheFloorIsLava_Level& level = *TheFloorIsLava_Static::level();
    ExtensionsTransform::TranslateY(_platformLava, _raiseSpeed * Clock::deltaTime());
    const float height = _platformLava->position().y;
    // With a lava height of 30, a duration of 60 and the lava at y = 12, this is 18 / 30 * 60 = 36
    // seconds. While the lava is below y = 0, the result exceeds the duration.
    eventTimeRemain.Raise((level.lavaHeight() - height) / level.lavaHeight() * level.lavaDuration());
    if (height >= level.lavaHeight()) {
        ExtensionsTransform::SetY(_platformLava, level.lavaHeight());
        // Cleared before the event, so that a listener can call Raise and have it last.
        _raiseEnable = false;
        eventComplete.Raise();
    }
}

}  // namespace Game
