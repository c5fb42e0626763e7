/*
 * Keeps the game's scaled and unscaled time and cuts scaled time into fixed physics steps.
 * `BeginFrame` moves both times on once per frame; `NextPhysicsStep` is then called until it
 * returns false. While it returns true, `time` and `deltaTime` answer for the step instead of the
 * frame. All of it lives in one `Times` run state.
 */
#include "platform/core/Clock.h"

#include <chrono>
#include <optional>

#include "platform/core/RunState.h"
#include "platform/math/Scalar.h"

namespace Platform {
namespace {

constexpr double kStep = 0.02;

/// Keeps rounding from putting off a step that falls exactly on a frame.
constexpr double kStepSlack = 1e-7;

struct Times {
    double scaled = 0.;
    double unscaled = 0.;
    float scaledDelta = 0.f;
    float unscaledDelta = 0.f;
    float scale = 1.f;
    int64_t frame = 0;
    int64_t steps = 0;
    int holds = 0;
    bool isInStep = false;
    std::optional<double> virtualUnixSeconds;

    // Multiplied from a whole count, so rounding does not pile up over many steps.
    double stepped() const { return static_cast<double>(steps) * kStep; }
};

Times& Now() {
    return RunState<Times>::Get();
}

}  // namespace

double Clock::time() {
    return Now().isInStep ? Now().stepped() : Now().scaled;
}

double Clock::unscaledTime() {
    return Now().unscaled;
}

float Clock::deltaTime() {
    return Now().isInStep ? kPhysicsStep : Now().scaledDelta;
}

float Clock::unscaledDeltaTime() {
    return Now().unscaledDelta;
}

int64_t Clock::frame() {
    return Now().frame;
}

float Clock::timeScale() {
    return Now().scale;
}

void Clock::SetTimeScale(float scale) {
    Now().scale = Clamp(scale, 0.f, 100.f);
}

void Clock::Hold() {
    ++Now().holds;
}

void Clock::Release() {
    --Now().holds;
}

bool Clock::isHeld() {
    return Now().holds > 0;
}

int64_t Clock::unixMilliseconds() {
    if (isVirtual()) {
        return std::llround(*Now().virtualUnixSeconds * 1000.);
    }
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

bool Clock::isVirtual() {
    return Now().virtualUnixSeconds.has_value();
}

bool Clock::isInPhysicsStep() {
    return Now().isInStep;
}

float Clock::physicsStepFraction() {
    // The slack can let a step end just past `scaled`; the clamp turns that tiny negative share
    // into 0.
    return Clamp01(static_cast<float>((Now().scaled - Now().stepped()) / kStep));
}

void Clock::MakeVirtual(int64_t unixSeconds) {
    Now().virtualUnixSeconds = static_cast<double>(unixSeconds);
}

void Clock::BeginFrame(double seconds) {
    Times& now = Now();
    // The virtual wall clock takes the whole frame, before the cap below shortens it.
    if (now.virtualUnixSeconds) {
        *now.virtualUnixSeconds += seconds;
    }
    const double unscaled = Clamp(seconds, 0., double{kLongestFrame});
    const double scaled = isHeld() ? 0. : unscaled * now.scale;
    now.unscaled += unscaled;
    now.scaled += scaled;
    now.unscaledDelta = static_cast<float>(unscaled);
    now.scaledDelta = static_cast<float>(scaled);
    ++now.frame;
}

bool Clock::NextPhysicsStep() {
    Times& now = Now();
    // With 0.05 s of new scaled time, steps end at 0.02 and 0.04; the third call finds 0.06 too
    // late, returns false and leaves the step. The 0.01 s left over makes `physicsStepFraction`
    // 0.5.
    now.isInStep = now.stepped() + kStep <= now.scaled + kStepSlack;
    now.steps += now.isInStep;
    return now.isInStep;
}

}  // namespace Platform
