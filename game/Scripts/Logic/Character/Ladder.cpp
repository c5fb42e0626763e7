/*
 * Registers the ladder and describes its fields by name; there is no behaviour here, as a ladder
 * is passive and those who climb it read its height.
 */
#include "game/Scripts/Logic/Character/Ladder.h"

#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"
#include "platform/render/Material.h"

namespace Game {

using namespace Platform;

const Registration<Ladder> kRegistration;

void Ladder::Describe(Fields<Ladder>& fields) {
    fields.Add("_modelTransform", &Ladder::_modelTransform);
    fields.Add("_height", &Ladder::_height);
    fields.Add("_modelMaterial", &Ladder::_modelMaterial);
    fields.Add("_modelHeight", &Ladder::_modelHeight);
    fields.Add("_modelTemplate", &Ladder::_modelTemplate);
}

}  // namespace Game
