#pragma once

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Solid.h"

namespace Platform {

class RandomGenerator;

/// Small shapes that fly out of its object, shrink and vanish. It plays whenever it is enabled and, unless it loops,
/// destroys its object at the end. The particles move with the object.
///
/// Nothing is simulated: where a particle is follows from its number and the effect's age, and is worked out only when
/// a picture is drawn.
class ParticleEffect : public Renderer {
public:
    /// Each pair is the least and the most of something chosen for each particle.
    struct Emitter {
        static void Describe(Fields<Emitter>& fields);

        int count = 12;
        Solid shape = Solid::Sphere;
        std::vector<Color> colors;  ///< Dealt out in turn; white without any.
        float glow = 0.4f;
        Vector2 size{0.2f, 0.4f};
        Vector3 proportions{1.f};  ///< Multiplies the size along each axis; y lies along the flight.
        Vector2 life{0.5f, 0.8f};  ///< Seconds.
        float delay = 0.f;         ///< Seconds before the first particle.
        float duration = 0.f;      ///< Seconds from the first particle to the last.
        Vector3 at;
        Vector3 area;                 ///< The size of the box around `at` in which they start.
        float radius = 0.f;           ///< How far along its flight each starts.
        Vector2 tilt{0.f, 180.f};     ///< Degrees away from straight up.
        Vector2 heading{0.f, 360.f};  ///< Degrees about y; this one is spread evenly, in order.
        Vector2 speed{2.f, 4.f};
        float drag = 2.f;  ///< The rate at which speed is lost, per second.
        float gravity = 0.f;
        float spin = 0.f;  ///< The most degrees a second.
    };

    static void Describe(Fields<ParticleEffect>& fields);

    void Draw(DrawList& list) const override;

private:
    void OnShow() override;
    void OnFrame() override;
    void DrawParticle(DrawList& list, const Emitter& emitter, int number, float age, RandomGenerator random) const;

    std::vector<Emitter> _emitters;
    bool _loops = false;  ///< Each particle then starts again once the longest life has passed.
    double _age = 0.;
    uint64_t _seed = 0;
};

}  // namespace Platform
