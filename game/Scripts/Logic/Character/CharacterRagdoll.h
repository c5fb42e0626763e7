#pragma once

#include <vector>

#include "platform/scene/Component.h"

namespace Platform {
class Body;
}

namespace Game {

/// Makes a skin fall to pieces. Until then its parts' bodies are kinematic and their colliders disabled.
class CharacterRagdoll : public Platform::Component {
public:
    struct Part {
        static void Describe(Platform::Fields<Part>& fields);

        Platform::Ref<Platform::Transform> transform;
        Platform::Ref<Platform::Body> body;
        Platform::Ref<Platform::Collider> collider;
    };

    static void Describe(Platform::Fields<CharacterRagdoll>& fields);

    void Explode();

    /// Makes a part of every body on and below this object, and puts it to rest.
    void GetParts();

private:
    std::vector<Part> _parts;
    float _explodeForce = 0.f;  ///< For one physics step: 50 gives a part of mass 1 a speed of 1.
    float _explodeRadius = 0.f;
};

}  // namespace Game
