#pragma once

#include "platform/math/Vector.h"
#include "platform/physics/ForceMode.h"
#include "platform/scene/Component.h"

namespace Platform {

/// A body in the world's x-y plane. It answers to forces, and collides with nothing.
class Body2D final : public Component {
public:
    static void Describe(Fields<Body2D>& fields);

    Vector2 position() const;
    const Vector2& velocity() const { return _velocity; }
    void AddForce(const Vector2& force, ForceMode mode = ForceMode::Force);

private:
    void OnPhysicsStep() override;

    float _mass = 1.f;
    Vector2 _velocity;
};

}  // namespace Platform
