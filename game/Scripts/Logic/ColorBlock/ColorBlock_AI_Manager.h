#pragma once

#include <vector>

#include "platform/assets/Template.h"

namespace Game {

class AI;

/// Puts the opponents on the floor. The first fails the first round, and each further one lasts two rounds longer.
class ColorBlock_AI_Manager : public Platform::Component {
public:
    static void Describe(Platform::Fields<ColorBlock_AI_Manager>& fields);

    void SpawnAI();

private:
    void OnStart() override { SpawnAI(); }

    Platform::Ref<Platform::Template> _template;
    int _count = 5;
    Platform::Vector2 _idleDurationRange{0.f, 0.5f};  ///< Seconds; each opponent draws its own pause once.
    float _randomPositionRadius = 0.f;                ///< Around the world's origin.
    std::vector<Platform::Ref<AI>> _ai;
};

}  // namespace Game
