/*
 * Turns the keys of a track into a bone's offset at a given progress. Sample runs the same curve
 * over move, turn and grow separately, so the three may have different numbers of keys.
 */
#include "platform/animation/AnimationClip.h"

#include <stdexcept>

#include "platform/fields/Fields.h"

namespace Platform {
namespace {

Vector3 SampleKeys(const std::vector<Vector3>& keys, float progress, bool loops) {
    const int count = static_cast<int>(keys.size());
    if (count < 2) {
        return keys.empty() ? Vector3{} : keys.front();
    }
    // A loop has as many segments as keys, otherwise there is one fewer. With 4 keys and a
    // progress of 0.5, `place` is 2 in a loop and 1.5 without.
    const float place =
        loops ? Repeat(progress, 1.f) * static_cast<float>(count) : Clamp01(progress) * static_cast<float>(count - 1);
    const int index = static_cast<int>(place);
    const auto key = [&](int offset) {
        // Adding `count` keeps the index from going negative: with 4 keys, key(-1) at index 0 is
        // key 3. Without a loop, the end keys stand in for the missing neighbours.
        return keys[loops ? (index + offset + count) % count : Clamp(index + offset, 0, count - 1)];
    };

    // A Catmull-Rom segment from `b` to `c`.
    const Vector3 a = key(-1), b = key(0), c = key(1), d = key(2);
    const float t = place - static_cast<float>(index);
    return b + 0.5f * t * (c - a + t * (2.f * a - 5.f * b + 4.f * c - d + t * (3.f * (b - c) + d - a)));
}

}  // namespace

const Registration<AnimationClip> kRegistration;

void AnimationClip::Track::Describe(Fields<Track>& fields) {
    fields.Add("bone", &Track::bone);
    fields.Add("move", &Track::move);
    fields.Add("turn", &Track::turn);
    fields.Add("grow", &Track::grow);
}

void AnimationClip::Describe(Fields<AnimationClip>& fields) {
    fields.Add("length", &AnimationClip::length);
    fields.Add("loops", &AnimationClip::loops);
    fields.Add("tracks", &AnimationClip::tracks);
}

void AnimationClip::OnLoaded() {
    // Animator divides by the length to advance its progress.
    if (length <= 0.f) {
        throw std::invalid_argument("a clip's length must be above 0");
    }
}

BonePose AnimationClip::Sample(const Track& track, float progress) const {
    return {SampleKeys(track.move, progress, loops), SampleKeys(track.turn, progress, loops),
            SampleKeys(track.grow, progress, loops)};
}

}  // namespace Platform
