/*
 * Turns an age and a seed into the poses of the particles, anew for each picture. Showing resets
 * both, each frame adds to the age, and drawing replays the same random numbers from the stored
 * seed, so a particle keeps its character without being stored. Nothing random may therefore
 * depend on the age, apart from the round of a looping effect.
 */
#include "platform/render/ParticleEffect.h"

#include <algorithm>

#include "platform/core/Clock.h"
#include "platform/core/Random.h"
#include "platform/fields/Fields.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

constexpr float kGrowingShare = 0.12f;    ///< Of its life, during which a particle swells to full size.
constexpr float kShrinkingShare = 0.45f;  ///< Likewise, at the end.

// The middle of a slot, never 0 or 1: of 4 particles the first gets 0.125 and the last 0.875.
float ShareOf(int number, int count) {
    return (static_cast<float>(number) + 0.5f) / static_cast<float>(count);
}

}  // namespace

const Registration<ParticleEffect> kRegistration;

void ParticleEffect::Emitter::Describe(Fields<Emitter>& fields) {
    fields.Add("count", &Emitter::count);
    fields.Add("shape", &Emitter::shape);
    fields.Add("colors", &Emitter::colors);
    fields.Add("glow", &Emitter::glow);
    fields.Add("size", &Emitter::size);
    fields.Add("proportions", &Emitter::proportions);
    fields.Add("life", &Emitter::life);
    fields.Add("delay", &Emitter::delay);
    fields.Add("duration", &Emitter::duration);
    fields.Add("at", &Emitter::at);
    fields.Add("area", &Emitter::area);
    fields.Add("radius", &Emitter::radius);
    fields.Add("tilt", &Emitter::tilt);
    fields.Add("heading", &Emitter::heading);
    fields.Add("speed", &Emitter::speed);
    fields.Add("drag", &Emitter::drag);
    fields.Add("gravity", &Emitter::gravity);
    fields.Add("spin", &Emitter::spin);
}

void ParticleEffect::Describe(Fields<ParticleEffect>& fields) {
    fields.Add("_emitters", &ParticleEffect::_emitters);
    fields.Add("_loops", &ParticleEffect::_loops);
}

void ParticleEffect::OnShow() {
    _age = 0.;
    // `OnEnable` lists this renderer before it calls `OnShow`, so effects enabled one after
    // another in a frame start from different sums.
    _seed = RandomGenerator(Clock::frame() + all().size()).NextBits();
}

void ParticleEffect::OnFrame() {
    _age += Clock::deltaTime();
    const auto isOver = [this](const Emitter& emitter) {
        return _age >= emitter.delay + emitter.duration + emitter.life.y;
    };
    // Without emitters this holds at once, so an effect that does not loop then ends on its first
    // frame.
    if (!_loops && std::ranges::all_of(_emitters, isOver)) {
        Destroy(sceneObject());
    }
}

void ParticleEffect::Draw(DrawList& list) const {
    RandomGenerator seeds(_seed);
    for (const Emitter& emitter : _emitters) {
        const float period = emitter.life.y;
        for (int number = 0; number < emitter.count; ++number) {
            // Births are staggered over the duration, or over the longest life when looping. With
            // one looping particle, no delay and a longest life of 0.8, an effect aged 1.5 gives
            // 1.5 - 0.4 = 1.1, which is round 1 at age 0.3.
            double age = _age - emitter.delay - ShareOf(number, emitter.count) * (_loops ? period : emitter.duration);
            const double round = _loops && age > 0. ? std::floor(age / period) : 0.;
            age -= round * period;
            // Drawn for unborn and dead particles too, so that the later ones keep their seeds.
            // The round gives each rebirth new values.
            const RandomGenerator random(seeds.NextBits() + static_cast<uint64_t>(round));
            DrawParticle(list, emitter, number, static_cast<float>(age), random);
        }
    }
}

void ParticleEffect::DrawParticle(DrawList& list, const Emitter& emitter, int number, float age,
                                  RandomGenerator random) const {
    const auto pick = [&random](const Vector2& range) { return Lerp(range.x, range.y, random.Value()); };
    const float progress = age / pick(emitter.life);
    // Written this way round, the test also turns away the NaN of 0 / 0.
    if (!(progress > 0.f && progress < 1.f)) {
        return;
    }
    // Choosing the tilt's cosine spreads the particles evenly over the sphere.
    const Vector2 tilt = emitter.tilt * kRadiansPerDegree;
    const float pitch = std::acos(pick({std::cos(tilt.x), std::cos(tilt.y)})) * kDegreesPerRadian;
    // A single burst is spread evenly: 4 particles over 0 to 360 degrees head for 45, 135, 225 and
    // 315.
    const float heading =
        _loops ? pick(emitter.heading) : Lerp(emitter.heading.x, emitter.heading.y, ShareOf(number, emitter.count));
    const Quaternion flight = FromEuler({pitch, heading, 0.f});

    const float drag = std::max(emitter.drag, 0.05f);
    // Seconds at full speed that would cover the same distance: drag 2 and age 0.5 give 0.316. The
    // floor on drag keeps the divisions here and in the fall below finite.
    const float coasted = (1.f - std::exp(-drag * age)) / drag;
    const Vector3 start = emitter.at + emitter.area * (Vector3{random.Value(), random.Value(), random.Value()} - 0.5f);
    const Vector3 position = start + flight * kUp * (emitter.radius + pick(emitter.speed) * coasted) -
                             kUp * (emitter.gravity * (age - coasted) / drag);
    // Half size is reached at progress 0.06 and again at 0.775.
    const float size =
        pick(emitter.size) * Clamp01(std::min(progress / kGrowingShare, (1.f - progress) / kShrinkingShare));
    const Quaternion turn = flight * FromEuler(random.InsideUnitSphere() * emitter.spin * age);

    const Color color = emitter.colors.empty() ? Color{} : emitter.colors[number % emitter.colors.size()];
    list.AddShape(emitter.shape, transform()->localToWorld() * Compose(position, turn, emitter.proportions * size), 0.f,
                  {.color = color, .glow = emitter.glow, .gloss = 0.f}, false);
}

}  // namespace Platform
