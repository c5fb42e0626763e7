#include "tools/playtest/autoplay/Forecast.h"

#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "platform/core/Clock.h"
#include "platform/motor/Motor.h"
#include "platform/motor/Mover.h"
#include "platform/physics/Collider.h"

namespace Playtest {

using namespace Platform;

namespace {

constexpr float kStep = Clock::kPhysicsStep;
constexpr float kSpeedShare = 0.94f;
constexpr float kSightSeconds = 1.8f;   ///< Things further off than this much running are left out.
constexpr float kDeadlyMargin = 0.15f;  ///< Kept from whatever kills.
constexpr float kSettleSeconds = 0.2f;  ///< A move must be safe for this long after its end.
constexpr float kLongestFlight = 2.5f;
constexpr float kDeepestDrop = 1.f;            ///< Below both the start and the goal.
constexpr float kLeastGroundUp = 0.66f;        ///< Of a normal that can be stood on.
constexpr float kLeastFaceAgreement = 0.995f;  ///< Between a contact's normal and its face's, away from an edge.
constexpr float kLeastHoldingUp = 0.1f;        ///< Of the contact with an edge that the character stands on already.
constexpr float kHoldSeconds = 0.3f;           ///< Time enough to step back in from there.
constexpr float kStickSpeed = 5.f;             ///< Downward, so that a walk follows a slope.
constexpr float kFadingSpareSeconds = 0.6f;    ///< Left on a fading step after landing on it, to jump on from it.

}  // namespace

Forecast::Drift Forecast::DriftOf(const Component& carried) const {
    const Ref<Mover> mover = carried.GetComponentInParent<Mover>();
    const Sight::Thing* seen = mover ? _sight.CarrierOf(*mover->transform()) : nullptr;
    if (!seen || seen->mover != mover) {
        return {};
    }
    const Pose& before = seen->stepBefore;
    const Pose& now = seen->step;
    const Quaternion turn = now.rotation * Inverse(before.rotation);
    const Vector3 spin = Vector3{turn.x, turn.y, turn.z} * std::copysign(2.f / kStep, turn.w);
    return {now.position, (now.position - before.position) / kStep, spin, _timetable.LastRound(*mover)};
}

Vector3 Forecast::Drift::PivotAt(float seconds) const {
    if (round.empty()) {
        return pivot + velocity * seconds;
    }
    return pivot + round[static_cast<size_t>(std::lround(seconds / kStep)) % (round.size() - 1)] - round.front();
}

Quaternion Forecast::Drift::TurnIn(float seconds) const {
    return AngleAxis(Length(spin) * seconds * kDegreesPerRadian, spin);
}

Vector3 Forecast::Drift::Carry(const Vector3& point, float from, float to) const {
    return isStill() ? point : PivotAt(to) + TurnIn(to - from) * (point - PivotAt(from));
}

float Forecast::SightRadius(Game::Character& character) {
    return character.controller()->stableMoveSpeedMax() * kSpeedShare * kSightSeconds;
}

Forecast::Forecast(Game::Character& character, const Momentum& momentum, const Timetable& timetable, const Sight& sight,
                   bool isHopeful)
    : _timetable(timetable),
      _sight(sight),
      _momentum(momentum),
      _radius(character.motor()->capsuleRadius()),
      _height(character.motor()->capsuleHeight()),
      _speed(character.controller()->stableMoveSpeedMax() * kSpeedShare),
      _jumpSpeed(character.controller()->jumpUpSpeed() * character.controller()->jumpUpSpeedMultiple()),
      _gravity(Length(character.controller()->gravity())) {
    const Motor& motor = *character.motor();
    const Collider* underfoot = motor.grounding().isStable ? motor.grounding().collider.get() : nullptr;
    _start = {.position = motor.transientPosition(), .rise = underfoot ? 0.f : motor.baseVelocity().y};

    for (const Sight::Glimpse& glimpse : _sight.glimpses()) {
        const Collider* collider = glimpse.collider.get();
        const bool counts =
            glimpse.kind == Obstacle::Kind::Deadly || !glimpse.isFading || (collider && collider == underfoot);
        // A step on its way out still holds a landing, when there is time left to jump on from it.
        const float holds = glimpse.secondsLeft - static_cast<float>(_sight.reaction()) - kFadingSpareSeconds;
        const bool isFadingStep = !counts && holds > 0.f;
        if (counts || isFadingStep || isHopeful) {
            _obstacles.push_back({collider, &glimpse.shape, glimpse.kind, collider ? DriftOf(*collider) : Drift{},
                                  isFadingStep && !isHopeful ? holds : kNever});
            _isHopeful |= !counts && !isFadingStep;
        }
    }
    for (const Obstacle& obstacle : _obstacles) {
        _start.ground = underfoot && obstacle.collider == underfoot ? &obstacle : _start.ground;
    }
}

Forecast::Outcome Forecast::Of(const Move& move) const {
    const Drift goalDrift = move.goal.anchor ? DriftOf(*move.goal.anchor) : Drift{};
    const Vector3 goalNow = move.goal.point(_sight);
    const float floor = std::fmin(_start.position.y, goalNow.y) - kDeepestDrop;
    const float jumpAt = move.jumpAt + _momentum.latency;

    const bool startsOnGoal = IsOnGoal(_start.position, goalNow, move.goal.reach);

    Figure figure = _start;
    Outcome outcome;
    Vector3 goal = goalNow;
    float lastOnGround = -_momentum.secondsOffGround;
    float settledAt = kNever;
    float end = 0.f;
    bool hasJumped = false;
    for (float time = 0.f; time < settledAt + kSettleSeconds; time += kStep) {
        goal = goalDrift.Carry(goalNow, 0.f, time);
        end = time + kStep;
        const bool hasStopped = (time >= settledAt && !outcome.arrives) || time >= move.stopAt + _momentum.latency;
        const Vector3 stride = time < _momentum.latency ? _momentum.steering * _speed * kStep
                               : hasStopped             ? Vector3{}
                                                        : ClampLength(Level(goal - figure.position), _speed * kStep);
        if (figure.ground) {
            figure.position = figure.ground->drift.Carry(figure.position, time, time + kStep);
            figure.rise = -kStickSpeed;
            lastOnGround = hasJumped ? lastOnGround : time;
        }
        if (time >= jumpAt && !hasJumped) {
            if (time - lastOnGround > kLateJumpSeconds) {
                return {};
            }
            hasJumped = true;
            figure.rise = _jumpSpeed + _gravity * kStep / 2.f;
            figure.ground = nullptr;
        }
        const bool wasOnGround = figure.ground != nullptr;
        const Vector3 from = figure.position;
        figure.rise -= _gravity * kStep;
        figure.position += stride + kUp * figure.rise * kStep;
        Collide(figure, time + kStep);
        if (wasOnGround && !figure.ground) {
            figure.position.y = from.y;
            figure.rise = 0.f;
        }

        if (figure.isDead || figure.position.y < floor || time > move.seconds + kLongestFlight ||
            (figure.rise > 0.f && IsUnderWalker(figure.position))) {
            return {};
        }
        if (figure.isAtLadder && goal.y > figure.position.y + 1.f && !hasStopped) {
            return {.survives = true, .arrives = true, .landing = move.goal};
        }
        outcome.isBlocked |= wasOnGround && Dot(figure.position - from, stride) < SquaredLength(stride) / 2.f;
        if (figure.ground && settledAt == kNever && (hasJumped || jumpAt >= kNever)) {
            if (hasJumped && figure.isOnEdge) {
                return {};
            }
            outcome.arrives = IsOnGoal(figure.position, goal, move.goal.reach);
            settledAt = hasJumped || (outcome.arrives && !startsOnGoal) || time >= move.seconds ? time : kNever;
        }
    }
    if (!figure.ground) {
        return {};
    }
    const Vector3 landingNow = figure.ground->drift.Carry(figure.position, end, 0.f);
    outcome.survives = true;
    outcome.gain = Distance(_start.position, goalNow) - Distance(figure.position, goal);
    outcome.landing = {landingNow};
    if (figure.ground->collider) {
        // Held on the ground as it is now, which `Goal::point` takes back to where it was seen.
        const Ref<Transform> ground = figure.ground->collider->transform();
        const Vector3 landingLive = _sight.SeenToLive(*ground).Apply(landingNow);
        outcome.landing = {ground->InverseTransformDirection(landingLive - ground->position()), ground};
    }
    return outcome;
}

bool Forecast::IsUnderWalker(const Vector3& feet) const {
    for (const Sight::Walker& walker : _sight.walkers()) {
        // Only one that is overhead: beside the figure, or where it lands, a walker is pushed aside or steps off.
        const bool isAbove = walker.feet.y > feet.y + _height / 2.f && walker.feet.y < feet.y + _height;
        if (isAbove && Length(Level(walker.feet - feet)) < walker.radius + _radius) {
            return true;
        }
    }
    return false;
}

void Forecast::Collide(Figure& figure, float time) const {
    const bool wasOnGround = figure.ground != nullptr;
    figure.ground = nullptr;
    for (const Obstacle& obstacle : _obstacles) {
        if (time > obstacle.solidUntil) {
            continue;
        }
        // The obstacle stays where it was seen, and the figure is carried back to meet it.
        const Capsule capsule{obstacle.drift.Carry(figure.position + kUp * _radius, time, 0.f),
                              obstacle.drift.Carry(figure.position + kUp * (_height - _radius), time, 0.f), _radius};
        if (!capsule.Grown(kDeadlyMargin).bounds().Overlaps(obstacle.shape->bounds())) {
            continue;
        }
        const Separation apart = obstacle.shape->SeparationFrom(capsule);
        const Vector3 normal = obstacle.drift.TurnIn(time) * apart.normal;
        if (obstacle.kind == Obstacle::Kind::Deadly) {
            // The margin grows with time, so that there is always a way out from right beside the thing.
            figure.isDead |= apart.distance < kDeadlyMargin * Clamp01(time * 4.f);
            continue;
        }
        // Whether a lift that is coming down is met from above or from below is too close a thing to bet on.
        const bool isSinking = obstacle.drift.PivotAt(time + kStep).y < obstacle.drift.PivotAt(time).y;
        figure.isDead |= isSinking && apart.distance < kDeadlyMargin && normal.y < kLeastGroundUp &&
                         &obstacle != _start.ground && !wasOnGround;
        if (apart.distance >= 0.f) {
            continue;
        }
        // A character that stands on an edge is held by it, however far over it is.
        const Vector3 face = obstacle.shape->SurfaceNormal(apart.point, apart.normal, kUp);
        const bool isHeldByEdge = &obstacle == _start.ground && face.y > kLeastGroundUp && figure.rise <= 0.f &&
                                  normal.y > kLeastHoldingUp && time <= kHoldSeconds;
        if (normal.y > kLeastGroundUp || isHeldByEdge) {
            figure.position.y -= apart.distance / normal.y;
            if (figure.rise <= 0.f) {
                figure.isOnEdge = (!figure.ground || figure.isOnEdge) && Dot(face, apart.normal) < kLeastFaceAgreement;
                figure.ground = &obstacle;
            }
        } else {
            figure.position -= normal * apart.distance;
            figure.rise = normal.y < -0.5f ? std::fmin(figure.rise, 0.f) : figure.rise;
            figure.isAtLadder |= obstacle.kind == Obstacle::Kind::Ladder;
        }
    }
}

}  // namespace Playtest
