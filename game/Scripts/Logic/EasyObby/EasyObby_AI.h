#pragma once

#include "platform/math/Vector.h"
#include "platform/scene/Component.h"

namespace Platform {
class Template;
}

namespace Game {

/// Spawns the course's opponents.
class EasyObby_AI final : public Platform::Component {
public:
    static void Describe(Platform::Fields<EasyObby_AI>& fields);

private:
    void OnStart() override;

    Platform::Ref<Platform::Template> _aiTemplate;
    int _count = 5;
    Platform::Vector2 _idleDurationRange{0.f,
                                         1.f};  ///< Seconds. Each opponent draws once, and always pauses that long.
};

}  // namespace Game
