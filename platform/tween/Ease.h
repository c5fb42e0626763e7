#pragma once

namespace Platform {

/// The shape of a tween's progress. `In` starts slowly, `Out` ends slowly, `InOut` does both.
enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InElastic,
    OutElastic,
    InOutElastic,
    InBack,
    OutBack,
    InOutBack,
    InBounce,
    OutBounce,
    InOutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

/// Progress at the fraction `t` of the time: exactly 0 at 0 and 1 at 1. `Back` and `Elastic` overshoot in between.
float Evaluate(Ease ease, float t);

}  // namespace Platform
