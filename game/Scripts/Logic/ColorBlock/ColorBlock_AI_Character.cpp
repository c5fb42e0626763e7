/*
 * Steers an opponent through the colour rounds. It first strolls to a random platform; then each
 * round start sends it to a right platform while it has rounds left to survive, and to a wrong one
 * after that. The AI component does the walking and reports back through two events: a finished
 * chase leads to idling, and the end of idling may lead to another chase.
 */
#include "game/Scripts/Logic/ColorBlock/ColorBlock_AI_Character.h"

#include "game/Scripts/Event/ColorBlock/ColorBlock_Events.h"
#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_Platform.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_PlatformManager.h"
#include "platform/fields/Fields.h"
#include "platform/flow/Wait.h"
#include "wendle/Runtime/Extensions/ExtensionsArray.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using namespace Wendle;

const Registration<ColorBlock_AI_Character> kRegistration;

void ColorBlock_AI_Character::Describe(Fields<ColorBlock_AI_Character>& fields) {
    fields.Show("_surviveCount", &ColorBlock_AI_Character::_surviveCount);
    fields.Show("_isSurvive", &ColorBlock_AI_Character::_isSurvive);
}

void ColorBlock_AI_Character::OnWake() {
    _ai = GetComponent<AI>();
    StaticBus<Event_ColorBlock_RoundStart>::Subscribe(this, &ColorBlock_AI_Character::StaticBus_ColorBlock_RoundStart);
}

void ColorBlock_AI_Character::OnStart() {
    _ai->eventChaseComplete.Add(this, &ColorBlock_AI_Character::AI_EventChaseComplete);
    _ai->eventIdleComplete.Add(this, &ColorBlock_AI_Character::AI_EventIdleComplete);
    // The flow is left to run by itself, so OnStart returns without waiting for the delay.
    StrollOff().Forget();
}

void ColorBlock_AI_Character::OnDestroy() {
    // The bus is static and outlives the opponent, so a handler left behind would be called on a
    // destroyed object.
    StaticBus<Event_ColorBlock_RoundStart>::Unsubscribe(this,
                                                        &ColorBlock_AI_Character::StaticBus_ColorBlock_RoundStart);
}

Flow<> ColorBlock_AI_Character::StrollOff() {
    // A random wait keeps opponents that start together from setting off at the same moment.
    co_await Seconds(Random::Range(0.5f, 1.5f));
    RunTo(ExtensionsArray::GetRandom(ColorBlock_PlatformManager::instance()->platforms()));
}

void ColorBlock_AI_Character::RunTo(Ref<ColorBlock_Platform> platform) {
    _ai->Chase(platform->transform()->position());
}

void ColorBlock_AI_Character::StaticBus_ColorBlock_RoundStart() {
    ColorBlock_PlatformManager& floor = *ColorBlock_PlatformManager::instance();
    // Decided before the count goes down: with a count of 2, the first two rounds go to a right
    // platform and the third to a wrong one. Further rounds take the count below 0, which still
    // means a wrong platform.
    _isSurvive = _surviveCount > 0;
    RunTo(_isSurvive ? floor.GetRandomPlatformRight() : floor.GetRandomPlatformWrong());
    --_surviveCount;
}

void ColorBlock_AI_Character::AI_EventChaseComplete() {
    _ai->Idle();
}

void ColorBlock_AI_Character::AI_EventIdleComplete() {
    // A survivor stays where it is once it has arrived. One that is due to fail keeps choosing
    // among the wrong platforms each time it has idled.
    if (!_isSurvive) {
        RunTo(ColorBlock_PlatformManager::instance()->GetRandomPlatformWrong());
    }
}

}  // namespace Game
