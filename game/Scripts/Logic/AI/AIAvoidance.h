#pragma once

#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

namespace Game {

class AI;

/// The short rays with which an opponent feels its way.
class AIAvoidance : public Platform::Component {
public:
    static void Describe(Platform::Fields<AIAvoidance>& fields);

    /// A wall, or a slope too steep to walk.
    bool IsObstacleAhead() const;

    /// A drop, or ground that kills.
    bool IsFallAhead() const;

    bool IsCharacterAhead() const { return static_cast<bool>(GetCharacterAhead()); }
    Platform::Ref<Platform::Collider> GetCharacterAhead() const;

    /// Casts from one point of `frame` to another.
    static std::optional<Platform::RayHit> GetRayHit(const Platform::Vector3& start, const Platform::Vector3& end,
                                                     const Platform::Transform& frame, Platform::LayerMask layers,
                                                     Platform::Triggers triggers = Platform::Triggers::Ignore);

private:
    void OnWake() override;

    Platform::LayerMask _layerMaskCharacter;
    Platform::LayerMask _layerMaskObstacle;  ///< Left empty, it makes everywhere a drop.
    Platform::Vector3 _checkBlockStart{0.f, 0.1f, 0.f};
    Platform::Vector3 _checkBlockEnd{0.f, 0.1f, 1.f};
    Platform::Vector3 _checkCharacterStart{0.f, 0.1f, 0.f};
    Platform::Vector3 _checkCharacterEnd{0.f, 0.1f, 1.f};
    Platform::Vector3 _checkFallStart{0.f, 0.5f, 0.4f};
    Platform::Vector3 _checkFallEnd{0.f, -0.5f, 0.4f};
    Platform::Ref<AI> _ai;
};

}  // namespace Game
