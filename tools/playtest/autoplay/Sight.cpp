/*
 * Builds one picture of the world per call to `Look` and answers questions from the one that
 * `Memory` recalls. `Look` gathers what lies around the player's character, then adds the pose of
 * whatever moves. The searches through the whole world are left to `Survey`, whose lists serve
 * many frames. `CarrierOf` and `SeenToLive` tie a remembered pose to the transform as it is now.
 * `Look` has to run until a picture is old enough, since `seen`, on which the answers rest, throws
 * before that.
 */
#include "tools/playtest/autoplay/Sight.h"

#include <algorithm>

#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "game/Scripts/Logic/Character/Ladder.h"
#include "game/Scripts/Logic/Player/Player.h"
#include "game/Scripts/Logic/Props/PlatformFade.h"
#include "game/Scripts/Logic/Props/PlatformKill.h"
#include "platform/motor/Motor.h"
#include "platform/motor/Mover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Physics.h"
#include "platform/scene/World.h"
#include "tools/playtest/autoplay/Forecast.h"

namespace Playtest {

using namespace Platform;

namespace {

// In physics steps. The quotients of two steps are compared, so a survey is not missed when a
// frame jumps over the exact multiple: going from step 49 to 51 changes 0 to 1.
constexpr int64_t kStepsBetweenSurveys = 50;

/// The mover or the killing thing that carries a transform, if any.
Ref<Transform> MovingCarrier(const Component& part) {
    // The mover is asked for first, so a deadly part that rides on one is filed under the mover's
    // transform, just as `Survey` leaves such parts to their mover.
    if (const Ref<Mover> mover = part.GetComponentInParent<Mover>()) {
        return mover->transform();
    }
    const Ref<Game::PlatformKill> kill = part.GetComponentInParent<Game::PlatformKill>();
    return kill ? kill->transform() : nullptr;
}

}  // namespace

void Sight::Look() {
    Picture picture;
    // Taking off the fraction leaves a nearly whole number, and rounding keeps 49.9999 from
    // becoming 49. With steps of 0.02 s, a time of 1.01 s and a fraction of 0.5 give 50.5 - 0.5 =
    // 50.
    picture.step = std::llround(Clock::time() / Clock::kPhysicsStep - Clock::physicsStepFraction());
    if (_surveyedAt < 0 || picture.step / kStepsBetweenSurveys != _surveyedAt / kStepsBetweenSurveys) {
        Survey();
        _surveyedAt = picture.step;
    }
    // A copy, because the carriers found below belong to this picture alone; added to `_moving`
    // they would pile up until the next survey.
    std::vector<Ref<Transform>> moving = _moving;

    // Without a character there are no glimpses or walkers, but the moving things are still
    // recorded.
    if (Game::Player::hasInstance() && Game::Player::instance()->character()) {
        Game::Character& character = *Game::Player::instance()->character();
        // Far enough that whatever is in sight a reaction time from now was seen already.
        const float reach = Forecast::SightRadius(character) +
                            character.controller()->stableMoveSpeedMax() * static_cast<float>(reaction());
        for (const Collider* collider : Physics::OverlapSphere(character.motor()->transientPosition(), reach)) {
            // A body that is neither driven by a mover nor kinematic gets pushed about, so it is
            // no footing to plan with.
            const bool isCharacterOrDebris = collider->body() && collider->body()->driver() != Body::Driver::Mover &&
                                             !collider->body()->isKinematic();
            const Ref<Game::PlatformFade> fading = collider->GetComponentInParent<Game::PlatformFade>();
            Glimpse glimpse{.collider = const_cast<Collider*>(collider),
                            .shape = collider->shape(),
                            .isFading = fading && !fading->isSolid(),
                            .secondsLeft = fading ? fading->secondsLeft() : 0.f};
            // Deadly comes before the test that skips: a trigger or a loose body that kills must
            // stay in the picture, while a harmless one is dropped.
            if (collider->GetComponentInParent<Game::PlatformKill>()) {
                glimpse.kind = Kind::Deadly;
            } else if (collider->isTrigger() || isCharacterOrDebris) {
                continue;
            } else if (collider->GetComponent<Game::Ladder>()) {
                // Looked for on the collider's own object, and reached by solid colliders alone.
                glimpse.kind = Kind::Ladder;
            }
            picture.glimpses.push_back(glimpse);
            // Also catches a carrier that appeared after the last survey and is not in `_moving`
            // yet.
            if (const Ref<Transform> carrier = MovingCarrier(*collider)) {
                moving.push_back(carrier);
            }
        }
        const Vector3 feet = character.motor()->transientPosition();
        // Takes just the steps that are switched off, so none is listed twice: those still active
        // were up to the overlap search above.
        for (const Ref<Collider>& collider : _fading) {
            // A step that is away is not there to be found, but a person who saw it go knows where it comes back.
            if (collider && !collider->sceneObject()->activeInHierarchy() &&
                Distance(collider->bounds().center(), feet) <= reach) {
                picture.glimpses.push_back({.collider = collider, .shape = collider->shape(), .isFading = true});
            }
        }
        // The player is left out, or its own head would count as an obstacle to its jumps.
        for (const Ref<Game::Character>& other : World::FindAll<Game::Character>()) {
            const Ref<Motor> motor = other->motor();
            if (other.get() != &character && motor && Distance(motor->transientPosition(), feet) <= reach) {
                picture.walkers.push_back({motor->transientPosition(), motor->capsuleRadius(), motor->capsuleHeight()});
            }
        }
    }

    // `unique` drops equal neighbours only, hence the sort by address. A mover from the survey
    // with three colliders in reach is in the list four times by now.
    std::ranges::sort(moving, {}, [](const Ref<Transform>& transform) { return transform.get(); });
    const auto [repeated, end] = std::ranges::unique(moving);
    moving.erase(repeated, end);
    for (const Ref<Transform>& transform : moving) {
        // The lists outlive a frame, so a transform may have been destroyed since the survey.
        if (!transform) {
            continue;
        }
        Thing& thing = picture.things.emplace_back();
        thing.transform = transform;
        thing.pose = {transform->position(), transform->rotation()};
        thing.mover = transform->GetComponent<Mover>();
        if (thing.mover) {
            thing.mover->position();  // brings its steps up to date with a transform that was moved otherwise
            thing.stepBefore = thing.mover->pose().previous();
            thing.step = thing.mover->pose().current();
        }
        // An index, not a pointer, since `things` moves its elements as it grows.
        picture.thingIndex[transform.get()] = picture.things.size() - 1;
    }
    _pictures.Keep(std::move(picture));
}

// Climbs from the transform to its root and stops at the first one in the picture, so the nearest
// carrier wins over one further up.
const Sight::Thing* Sight::CarrierOf(const Transform& transform) const {
    const Picture& picture = seen();
    for (const Transform* part = &transform; part; part = part->parent().get()) {
        if (const auto found = picture.thingIndex.find(part); found != picture.thingIndex.end()) {
            const Thing& thing = picture.things[found->second];
            // The keys are bare addresses, which may outlive their transform. A null `Ref` tells
            // that the thing seen is gone, and callers can then use `transform` of any result
            // without a check.
            return thing.transform ? &thing : nullptr;
        }
    }
    return nullptr;
}

// Works for any point that keeps its place relative to the carrier. Without a carrier, or if it
// has not moved, the shift is none and points pass through unrounded.
Sight::Shift Sight::SeenToLive(const Transform& transform) const {
    const Thing* carrier = CarrierOf(transform);
    if (!carrier) {
        return {};
    }
    const Pose now{carrier->transform->position(), carrier->transform->rotation()};
    if (now == carrier->pose) {
        return {};
    }
    // The offset is chosen so that the carrier's old position lands on its new one. Unturned and
    // moved from x = 2 to x = 5, it gives an offset of 3, which takes a point seen at x = 2.5 to
    // 5.5.
    const Quaternion turn = now.rotation * Inverse(carrier->pose.rotation);
    return {.isNone = false, .turn = turn, .offset = now.position - turn * carrier->pose.position};
}

// Ask `hasSeen` first, as `Strategy::BeforeFrame` does before it lets the runner act.
const Sight::Picture& Sight::seen() const {
    const Picture* picture = _pictures.Recall();
    if (!picture) {
        throw std::logic_error("the autoplayer was asked what it saw before it had seen anything");
    }
    return *picture;
}

void Sight::Survey() {
    _moving.clear();
    for (const Ref<Mover>& mover : World::FindAll<Mover>()) {
        _moving.push_back(mover->transform());
    }
    _fading.clear();
    // Searches with `Search::All`, because a step that is away at the time of the survey has to be
    // remembered too.
    for (const Ref<Game::PlatformFade>& fade : World::FindAll<Game::PlatformFade>(Search::All)) {
        if (const Ref<Collider> collider = fade->GetComponent<Collider>()) {
            _fading.push_back(collider);
        }
    }
    // Those under a mover are covered by the mover's own entry.
    for (const Ref<Game::PlatformKill>& kill : World::FindAll<Game::PlatformKill>()) {
        if (!kill->GetComponentInParent<Mover>()) {
            _moving.push_back(kill->transform());
        }
    }
}

}  // namespace Playtest
