/*
 * Keeps two generators for the run: one hands out seeds, the other serves the shared draws. The
 * second takes its start from the first and then runs apart from it, so shared draws do not change
 * which seeds come next. Seeding replaces both, and from then on the cryptographic byte comes from
 * the seeds too.
 */
#include "platform/core/Random.h"

#include <openssl/rand.h>

#include <random>
#include <stdexcept>

#include "platform/core/RunState.h"

namespace Platform {
namespace {

struct Sources {
    // Must stay above `shared`, whose initializer draws from it.
    RandomGenerator seeds{uint64_t{std::random_device{}()} << 32 | std::random_device{}()};
    RandomGenerator shared{seeds.NextBits()};
    bool isSeeded = false;
};

}  // namespace

// SplitMix64.
uint64_t RandomGenerator::NextBits() {
    uint64_t bits = _state += 0x9E3779B97F4A7C15;
    bits = (bits ^ bits >> 30) * 0xBF58476D1CE4E5B9;
    bits = (bits ^ bits >> 27) * 0x94D049BB133111EB;
    return bits ^ bits >> 31;
}

int RandomGenerator::Next(int bound) {
    return bound > 0 ? Range(0, bound) : 0;
}

int RandomGenerator::Range(int min, int max) {
    const int64_t span = int64_t{max} - min;
    if (span == 0) {
        return min;
    }
    // With 64 bits drawn for a span of at most 32, the remainder's bias is under one part in four billion.
    const auto offset = static_cast<int64_t>(NextBits() % static_cast<uint64_t>(std::abs(span)));
    // Runs downward when `max` is below `min`: Range(5, 2) has a span of -3, so offsets 0 to 2
    // give 5, 4 or 3.
    return static_cast<int>(span > 0 ? min + offset : min - offset);
}

float RandomGenerator::Range(float min, float max) {
    return LerpUnclamped(min, max, Value());
}

float RandomGenerator::Value() {
    // Keeps the top 24 bits, as many as a float holds exactly; the largest, 16777215, gives
    // exactly 1.
    return static_cast<float>(NextBits() >> 40) / static_cast<float>((1 << 24) - 1);
}

Vector3 RandomGenerator::InsideUnitSphere() {
    while (true) {
        // Braces fix the order of the three draws, x first, so a seed repeats the same points.
        const Vector3 point{Range(-1.f, 1.f), Range(-1.f, 1.f), Range(-1.f, 1.f)};
        if (SquaredLength(point) <= 1.f) {
            return point;
        }
    }
}

uint64_t Random::FreshSeed() {
    return RunState<Sources>::Get().seeds.NextBits();
}

uint8_t Random::CryptographicByte() {
    if (RunState<Sources>::Get().isSeeded) {
        return static_cast<uint8_t>(FreshSeed());
    }
    uint8_t byte = 0;
    if (RAND_bytes(&byte, 1) != 1) {
        throw std::runtime_error("the system's cryptographic random source failed");
    }
    return byte;
}

void Random::SetSeed(uint64_t seed) {
    Sources& sources = RunState<Sources>::Get();
    sources.seeds = RandomGenerator(seed);
    sources.shared = RandomGenerator(sources.seeds.NextBits());
    sources.isSeeded = true;
}

RandomGenerator& Random::Shared() {
    return RunState<Sources>::Get().shared;
}

}  // namespace Platform
