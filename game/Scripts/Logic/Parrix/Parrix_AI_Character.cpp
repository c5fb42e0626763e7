/*
 * Decides what a ball does to an opponent: a touch by a moving ball that targets it either costs a
 * block and passes the ball on, or kills. The spawner sets aiType, then calls SetHit and Equip;
 * the level start event selects the sword and replaces the slash effect. OnTriggerBegin leads to
 * Die or to PostEventByType, and both reach the ball through StaticBus. The death event also
 * reaches the other opponents, which get their blocks back.
 */
#include "game/Scripts/Logic/Parrix/Parrix_AI_Character.h"

#include "game/Scripts/Factory/Parrix_LevelConfig.h"
#include "game/Scripts/Logic/AI/Waypoint/AIFollowWaypoint.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterAnimator.h"
#include "game/Scripts/Logic/Parrix/Parrix_Ball.h"
#include "game/Scripts/Logic/Parrix/Parrix_SwordManager.h"
#include "platform/assets/Template.h"
#include "platform/core/Random.h"
#include "platform/fields/Fields.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Transform.h"
#include "platform/scene/World.h"
#include "wendle/Runtime/Audio/AudioManager.h"
#include "wendle/Runtime/Patterns/EventBus/StaticBus.h"

namespace Game {

using namespace Platform;
using Wendle::StaticBus;

namespace {

const Registration<Parrix_AI_Character> kRegistration;

// Both ends are included: Normal_2 blocks 2, 3 or 4 times.
constexpr struct {
    AIType kind;
    int fewest;
    int most;
} kBlocks[] = {
    {AIType::Normal_1, 1, 1}, {AIType::Normal_2, 2, 4}, {AIType::Normal_3, 3, 5},
    {AIType::Target_1, 4, 6}, {AIType::Target_2, 5, 7},
};

}  // namespace

void Parrix_AI_Character::Describe(Fields<Parrix_AI_Character>& fields) {
    fields.Add("aiType", &Parrix_AI_Character::aiType);
    fields.Add("hitBase", &Parrix_AI_Character::hitBase);
    fields.Add("hit", &Parrix_AI_Character::hit);
}

void Parrix_AI_Character::Equip(Ref<AnimatorController> animator, Ref<Wendle::AudioConfig> slash,
                                Ref<Wendle::AudioConfig> atkSfx, Ref<Template> vfxSlash) {
    _animator = animator;
    _slash = slash;
    _atkSfx = atkSfx;
    _vfxSlash = vfxSlash;
}

// aiType has to be set first. A kind without a row in the table keeps the hitBase it already has.
void Parrix_AI_Character::SetHit() {
    for (const auto& [kind, fewest, most] : kBlocks) {
        if (kind == aiType) {
            hitBase = Random::Range(fewest, most + 1);
        }
    }
    hit = hitBase;
}

void Parrix_AI_Character::Die() {
    // The flag is set before the event goes out, so a second call, even from a handler of that
    // event, posts nothing and the death counts once.
    if (!std::exchange(_isOut, true)) {
        _character->Die();
        StaticBus<Event_Parrix_AiDie>::Post(Event_Parrix_AiDie{_character});
    }
}

void Parrix_AI_Character::OnWake() {
    StaticBus<Event_Parrix_LevelStart>::Subscribe(this, &Parrix_AI_Character::StaticBus_Parrix_LevelStart);
    StaticBus<Event_Parrix_AiDie>::Subscribe(this, &Parrix_AI_Character::Respawn);
    _ball = World::Find<Parrix_Ball>();
}

void Parrix_AI_Character::OnStart() {
    _swordManager = GetComponentInChildren<Parrix_SwordManager>();
    _character = GetComponent<Character>();
}

void Parrix_AI_Character::OnDestroy() {
    StaticBus<Event_Parrix_LevelStart>::Unsubscribe(this, &Parrix_AI_Character::StaticBus_Parrix_LevelStart);
    StaticBus<Event_Parrix_AiDie>::Unsubscribe(this, &Parrix_AI_Character::Respawn);
}

void Parrix_AI_Character::OnTriggerBegin(Collider& other) {
    // A parked ball has a target too. A kill by it would start a round, or win the level, behind the revive offer.
    if (_isOut || other.tag() != Parrix_Ball::kTag || !_ball || !_ball->canMove || _ball->target() != transform()) {
        return;
    }
    // With 2 blocks, two touches bring hit to 1 and then 0, and the third kills. A ball with
    // critHit kills at the first.
    if (hit == 0 || _ball->critHit) {
        Die();
    } else {
        PostEventByType();
    }
}

void Parrix_AI_Character::StaticBus_Parrix_LevelStart() {
    transform()->parent()->GetComponent<AIFollowWaypoint>()->SetEnabled(true);
    _swordManager = GetComponentInChildren<Parrix_SwordManager>();
    _swordManager->SelectSword();
    _vfxSlash = _swordManager->SetSlashById();
    GetComponent<CharacterAnimator>()->SetAnimator(_animator);
}

// The dying opponent hears its own event as well, and is left out by its transform. Another that
// drew 4 blocks and has 1 left is back at 4.
void Parrix_AI_Character::Respawn(const Event_Parrix_AiDie* message) {
    if (message->character->transform() != transform()) {
        hit = hitBase;
    }
}

void Parrix_AI_Character::PostEventByType() {
    _character->animator()->PlayBlock();
    Wendle::AudioManager::Play(_atkSfx);
    Instantiate(_vfxSlash, transform())->transform()->SetLocalPosition(kUp);

    switch (aiType) {
        case AIType::Normal_1:
        case AIType::Normal_2:
        case AIType::Normal_3:
            // The event names this opponent as the sender, which the ball leaves out of its random
            // pick.
            StaticBus<Event_Parrix_TargetRandom>::Post({transform(), _swordManager->SetExplosionById()});
            break;
        case AIType::Target_1:
        case AIType::Target_2:
            StaticBus<Event_Parrix_TargetPlayer>::Post({transform(), _swordManager->SetExplosionById()});
            break;
    }
    --hit;
}

}  // namespace Game
