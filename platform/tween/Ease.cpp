#include "platform/tween/Ease.h"

#include <array>

#include "platform/math/Scalar.h"

namespace Platform {
namespace {

float Elastic(float t) {
    constexpr float kPeriod = 0.3f;
    return std::exp2(10.f * (t - 1.f)) * std::cos((t - 1.f) * 2.f * kPi / kPeriod);
}

float Back(float t) {
    constexpr float kPull = 1.70158f;  // Dips a tenth of the way below the start.
    return t * t * ((kPull + 1.f) * t - kPull);
}

/// A dropped ball played backwards: half an arc, then three whole ones, each half as long as the last.
float Bounce(float t) {
    float time = (1.f - t) * 2.75f;
    float halfWidth = 1.f;
    while (time > halfWidth && halfWidth > 0.125f) {
        time -= halfWidth * 1.5f;
        halfWidth *= 0.5f;
    }
    return halfWidth * halfWidth - time * time;
}

/// The `In` form of each family, in the order of `Ease`. The other two forms are its mirror images.
constexpr std::array<float (*)(float), 10> kFamilies = {
    [](float t) { return 1.f - std::cos(t * kPi / 2.f); },
    [](float t) { return t * t; },
    [](float t) { return t * t * t; },
    [](float t) { return t * t * t * t; },
    [](float t) { return t * t * t * t * t; },
    [](float t) { return std::exp2(10.f * (t - 1.f)); },
    [](float t) { return 1.f - std::sqrt(1.f - t * t); },
    Elastic,
    Back,
    Bounce,
};

}  // namespace

float Evaluate(Ease ease, float t) {
    if (t <= 0.f) {
        return 0.f;
    }
    if (t >= 1.f) {
        return 1.f;
    }
    if (ease == Ease::Linear) {
        return t;
    }
    const auto index = static_cast<std::size_t>(ease) - 1;
    const auto in = kFamilies.at(index / 3);
    switch (index % 3) {
        case 0:
            return in(t);
        case 1:
            return 1.f - in(1.f - t);
        default:
            return t < 0.5f ? in(2.f * t) / 2.f : 1.f - in(2.f - 2.f * t) / 2.f;
    }
}

}  // namespace Platform
