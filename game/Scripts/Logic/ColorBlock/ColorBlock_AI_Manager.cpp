/*
 * Spawns a fixed number of opponents when the component starts and gives each a place, a survival
 * count and an idle pause. `OnStart` calls `SpawnAI`, which keeps the references in `_ai`.
 */
#include "game/Scripts/Logic/ColorBlock/ColorBlock_AI_Manager.h"

#include "game/Scripts/Logic/AI/AI.h"
#include "game/Scripts/Logic/Character/Character.h"
#include "game/Scripts/Logic/ColorBlock/ColorBlock_AI_Character.h"
#include "platform/core/Random.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<ColorBlock_AI_Manager> kRegistration;

void ColorBlock_AI_Manager::Describe(Fields<ColorBlock_AI_Manager>& fields) {
    fields.Add("_template", &ColorBlock_AI_Manager::_template);
    fields.Add("_count", &ColorBlock_AI_Manager::_count);
    fields.Add("_idleDurationRange", &ColorBlock_AI_Manager::_idleDurationRange);
    fields.Add("_randomPositionRadius", &ColorBlock_AI_Manager::_randomPositionRadius);
}

void ColorBlock_AI_Manager::SpawnAI() {
    _ai.clear();
    for (int index = 0; index < _count; ++index) {
        const Ref<AI> ai = Instantiate<AI>(_template);
        // The random point is flattened onto the ground, so the radius limits the horizontal
        // distance; each opponent faces away from the origin.
        const Vector3 position = ProjectOnPlane(Random::InsideUnitSphere(), kUp) * _randomPositionRadius;
        ai->character()->Revive(position, LookRotation(Normalized(position)));
        // With a `_count` of 5 the survival counts are 0, 2, 4, 6 and 8.
        ai->sceneObject()->AddComponent<ColorBlock_AI_Character>()->Construct(2 * index);
        ai->DrawIdleDuration(_idleDurationRange);
        _ai.push_back(ai);
    }
}

}  // namespace Game
