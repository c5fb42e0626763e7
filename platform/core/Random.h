#pragma once

#include <cstdint>

#include "platform/math/Vector.h"

namespace Platform {

/// A small, fast source of random numbers that gives the same ones for the same seed on every machine.
class RandomGenerator {
public:
    explicit RandomGenerator(uint64_t seed) : _state(seed) {}

    uint64_t NextBits();

    /// From 0 up to but not including `bound`, each equally likely; 0 when `bound` is not positive.
    int Next(int bound);

    /// From `min` up to but not including `max`; `min` when they are equal.
    int Range(int min, int max);

    /// From `min` to `max`, both included.
    float Range(float min, float max);

    /// From 0 to 1, both included.
    float Value();
    Vector3 InsideUnitSphere();

private:
    uint64_t _state;
};

/// The run's random numbers. Whatever only draws (particles, say) uses a generator of its own, so that a run goes the
/// same way with pictures and without.
class Random {
public:
    static int Range(int min, int max) { return Shared().Range(min, max); }
    static float Range(float min, float max) { return Shared().Range(min, max); }
    static float Value() { return Shared().Value(); }
    static Vector3 InsideUnitSphere() { return Shared().InsideUnitSphere(); }

    /// A seed for a generator of one's own.
    static uint64_t FreshSeed();

    /// From the system's cryptographic source, unless the run has a seed.
    static uint8_t CryptographicByte();

    /// Makes everything above repeat exactly from run to run.
    static void SetSeed(uint64_t seed);

private:
    static RandomGenerator& Shared();
};

}  // namespace Platform
