#pragma once

#include <cmath>

namespace Platform {

constexpr float kPi = 3.14159265358979f;
constexpr float kRadiansPerDegree = kPi / 180.f;
constexpr float kDegreesPerRadian = 180.f / kPi;

/// Not-a-number gives `low`, so that a damaged value cannot travel further.
template <class T>
constexpr T Clamp(T value, T low, T high) {
    return value > low ? (value < high ? value : high) : low;
}

constexpr float Clamp01(float value) {
    return Clamp(value, 0.f, 1.f);
}

/// From `from` to `to` as `t` goes from 0 to 1, and onwards outside that range.
template <class T>
constexpr T LerpUnclamped(const T& from, const T& to, float t) {
    return from + (to - from) * t;
}

/// From `from` to `to` as `t` goes from 0 to 1, and no further.
template <class T>
constexpr T Lerp(const T& from, const T& to, float t) {
    return LerpUnclamped(from, to, Clamp01(t));
}

/// Where `value` lies between `from` (0) and `to` (1), clamped; 0 when the two are equal.
constexpr float InverseLerp(float from, float to, float value) {
    return from == to ? 0.f : Clamp01((value - from) / (to - from));
}

/// Wraps into [0, length).
inline float Repeat(float value, float length) {
    const float wrapped = value - std::floor(value / length) * length;
    return wrapped >= 0.f && wrapped < length ? wrapped : 0.f;
}

/// Rises to `length`, falls back to 0, and so on.
inline float PingPong(float value, float length) {
    return length - std::abs(Repeat(value, 2.f * length) - length);
}

/// The shortest turn from one angle to another, in (-180, 180] degrees.
inline float DeltaAngle(float from, float to) {
    const float turn = Repeat(to - from, 360.f);
    return turn > 180.f ? turn - 360.f : turn;
}

inline float MoveTowards(float current, float target, float maxStep) {
    return std::abs(target - current) <= maxStep ? target : current + std::copysign(maxStep, target - current);
}

/// The share of the remaining way that an exponential approach at `rate` per second covers in `seconds`.
inline float BlendFactor(float rate, float seconds) {
    return Clamp01(1.f - std::exp(-rate * seconds));
}

}  // namespace Platform
