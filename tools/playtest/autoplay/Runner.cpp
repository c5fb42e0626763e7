#include "tools/playtest/autoplay/Runner.h"

#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/Character/CharacterKC.h"
#include "platform/core/Clock.h"
#include "platform/motor/Motor.h"

namespace Playtest {

using namespace Platform;

namespace {

constexpr float kJumpSpacing = 0.04f;  ///< Seconds between the take-offs that are tried.
constexpr int kJumpsTried = 16;
constexpr int kDelaysKeptInHand = 2;
constexpr double kRunUpSeconds = 0.08;
constexpr float kWorthwhileGain = 0.5f;
constexpr double kTakeOffSeconds = 0.1;
constexpr double kStuckSeconds = 1.5;
constexpr double kStuckSecondsWhileWaiting = 8.;
constexpr double kDetourSeconds = 0.35;
constexpr float kStepBack = 1.f;  ///< How far behind to head for, from an edge too near the next step to jump from.

struct Leap {
    int delay;  ///< In steps of `kJumpSpacing`.
    Goal landing;
};

/// The earliest jump that arrives, else the earliest that lands further on than walking would get.
std::optional<Leap> FirstLeap(const Forecast& forecast, const Goal& goal, float gainOnFoot, int leastDelay) {
    std::optional<Leap> first;
    for (int delay = leastDelay; delay < kJumpsTried; ++delay) {
        const Forecast::Outcome jump = forecast.Of({.goal = goal, .jumpAt = static_cast<float>(delay) * kJumpSpacing});
        if (jump.arrives) {
            return Leap{delay, goal};
        }
        if (!first && jump.survives && jump.gain > gainOnFoot + kWorthwhileGain) {
            first = Leap{delay, jump.landing};
        }
    }
    return first;
}

}  // namespace

bool Runner::RunTo(const Goal& goal) {
    const Motor& motor = *PlayerCharacter().motor();
    const Vector3 position = motor.transientPosition();
    if (PlayerCharacter().controller()->stateCurrent() == Game::CharacterKC::State::Climbing) {
        _landing.reset();
        _hands.Steer(motor.forward());
        return false;
    }
    if (Dot(Normalized(PlayerCharacter().controller()->gravity()), kUp) > -0.9999f) {
        // On a planet there is nothing to jump.
        _hands.Steer(Normalized(ProjectOnPlane(goal.point(_sight) - position, motor.up())));
        return Distance(position, goal.point(_sight)) <= goal.reach + 0.5f;
    }

    const bool isGrounded = motor.grounding().isStable;
    _groundedAt = isGrounded ? Clock::time() : _groundedAt;
    if (isGrounded && Clock::time() - _jumpedAt > _hands.latency() + kTakeOffSeconds) {
        _landing.reset();
    }
    if (_landing || Clock::time() - _groundedAt > Forecast::kLateJumpSeconds) {
        SteerAt(_landing.value_or(goal).point(_sight));
        return false;
    }

    const Forecast forecast = Look();
    if (!ShakeLoose(forecast, goal)) {
        const Choice choice = Choose(forecast, goal);
        SteerAt(choice.goesOn ? goal.point(_sight) : choice.stepTo.value_or(Goal{position}).point(_sight));
        if (choice.jumpTo) {
            _hands.Jump();
            _jumpedAt = Clock::time();
            _landing = choice.jumpTo;
        }
    }
    return isGrounded && IsOnGoal(position, goal.point(_sight), goal.reach);
}

void Runner::Stay() {
    RunTo({PlayerCharacter().motor()->transientPosition()});
}

Forecast Runner::Look(bool isHopeful) const {
    const auto secondsOffGround = static_cast<float>(Clock::time() - _groundedAt);
    return Forecast(PlayerCharacter(), {_hands.steering(), _hands.latency(), secondsOffGround}, _timetable, _sight,
                    isHopeful);
}

Runner::Choice Runner::Choose(const Forecast& forecast, const Goal& goal) {
    const std::optional<double> couldJumpSince = std::exchange(_couldJumpSince, std::nullopt);
    const Forecast::Outcome walk = forecast.Of({goal});
    if (walk.arrives || (walk.survives && !walk.isBlocked)) {
        return {.goesOn = true};
    }
    const std::optional<Leap> leap = FirstLeap(forecast, goal, walk.gain, 0);
    if (leap && leap->delay > 0) {
        return {.goesOn = true};
    }
    if (leap) {
        // The first moment at which a jump works is also the one with the least to spare.
        _couldJumpSince = couldJumpSince.value_or(Clock::time());
        const std::optional<Leap> later = FirstLeap(forecast, goal, walk.gain, kDelaysKeptInHand);
        const bool canWait =
            later && later->delay == kDelaysKeptInHand && Clock::time() - *_couldJumpSince < kRunUpSeconds;
        return {.goesOn = true, .jumpTo = canWait ? std::nullopt : std::optional(leap->landing)};
    }
    // With no way across yet, get as near as is safe, and wait there.
    if (forecast.Of({.goal = goal, .stopAt = 0.12f}).survives) {
        return WaitFor(forecast, goal);
    }
    return {.jumpTo = Dodge(forecast)};
}

Runner::Choice Runner::WaitFor(const Forecast& forecast, const Goal& goal) const {
    const Forecast hoped = Look(true);
    if (!hoped.isHopeful()) {
        return {.goesOn = true};
    }
    // A step that fades, or is away, comes back: wait where the jump onto it will work then. The edge nearest to it
    // may be too near, as where a step one higher meets this one only at a corner.
    const std::optional<Leap> leap = FirstLeap(hoped, goal, hoped.Of({goal}).gain, 0);
    if (leap) {
        return {.goesOn = leap->delay > 0};
    }
    const Vector3 position = PlayerCharacter().motor()->transientPosition();
    const Vector3 away = Normalized(Level(position - goal.point(_sight)));
    const Goal back{position + away * kStepBack};
    return {.goesOn = false,
            .stepTo = forecast.Of({.goal = back, .stopAt = 0.12f}).survives ? std::optional(back) : std::nullopt};
}

std::optional<Goal> Runner::Dodge(const Forecast& forecast) const {
    Forecast::Move stay{.goal = {PlayerCharacter().motor()->transientPosition()}, .stopAt = 0.f, .seconds = 0.1f};
    if (forecast.Of(stay).survives) {
        return std::nullopt;
    }
    stay.jumpAt = 0.f;
    return forecast.Of(stay).survives ? std::optional(stay.goal) : std::nullopt;
}

bool Runner::ShakeLoose(const Forecast& forecast, const Goal& goal) {
    const Vector3 position = PlayerCharacter().motor()->transientPosition();
    const bool isPushing = _hands.steering() != Vector3{};
    if (Distance(position, _lingerPoint) > 0.4f || IsOnGoal(position, goal.point(_sight), goal.reach)) {
        _lingerPoint = position;
        _lingeringSince = Clock::time();
    } else if (Clock::time() - _lingeringSince > (isPushing ? kStuckSeconds : kStuckSecondsWhileWaiting)) {
        _detour = {position + AngleAxis(_hands.random().Range(0.f, 360.f), kUp) * kForward * 1.5f};
        _detourUntil = Clock::time() + kDetourSeconds;
    }
    if (Clock::time() >= _detourUntil || !forecast.Of({.goal = _detour, .stopAt = 0.15f, .seconds = 0.3f}).survives) {
        return false;
    }
    _lingeringSince = Clock::time();
    SteerAt(_detour.point(_sight));
    return true;
}

void Runner::SteerAt(const Vector3& point) {
    const Motor& motor = *PlayerCharacter().motor();
    const float speed = PlayerCharacter().controller()->stableMoveSpeedMax();
    const Vector3 way = Level(point - motor.transientPosition());
    if (motor.grounding().isStable) {
        _hands.Steer(Length(way) < 0.05f ? Vector3{} : ClampLength(way / (speed * 3.f * _hands.latency()), 1.f));
    } else {
        // In the air the stick sets a pull, not a speed, so stopping takes a pull the other way.
        _hands.Steer(ClampLength((way - Level(motor.baseVelocity()) * _hands.latency() * 1.5f) * 2.f, 1.f));
    }
}

}  // namespace Playtest
