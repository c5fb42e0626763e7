/*
 * Answers a touch by the ball with an Event_Parrix_TargetPlayer that carries no message, so the
 * ball flies at the player without a sender.
 */
#include "game/Scripts/Logic/Parrix/Parrix_DummyTest.h"

#include "game/Scripts/Logic/Parrix/Parrix_Ball.h"
#include "platform/fields/Fields.h"
#include "platform/physics/Collider.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

const Platform::Registration<Parrix_DummyTest> kRegistration;

void Parrix_DummyTest::OnTriggerBegin(Platform::Collider& other) {
    if (other.tag() == Parrix_Ball::kTag) {
        Wendle::StaticBus<Event_Parrix_TargetPlayer>::Post();
    }
}

}  // namespace Game
