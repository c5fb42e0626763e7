/*
 * Exposes the tower's checkpoint list and build record as fields, and at start tells each
 * checkpoint its place in the list.
 */
#include "game/Scripts/Logic/Ascendo/Ascendo_Floor_Manager.h"

#include "game/Scripts/Logic/Ascendo/Ascendo_Checkpoint.h"
#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"
#include "platform/render/Material.h"

namespace Game {

using namespace Platform;

const Registration<Ascendo_Floor_Manager> kRegistration;

void Ascendo_Floor_Manager::Describe(Fields<Ascendo_Floor_Manager>& fields) {
    fields.Add("_checkpoints", &Ascendo_Floor_Manager::_checkpoints);
    fields.Add("_floorTemplates", &Ascendo_Floor_Manager::_floorTemplates);
    fields.Add("_turn", &Ascendo_Floor_Manager::_turn);
    fields.Add("_materials", &Ascendo_Floor_Manager::_materials);
}

void Ascendo_Floor_Manager::Turn::Describe(Fields<Turn>& fields) {
    fields.Add("index", &Turn::index);
    fields.Add("angle", &Turn::angle);
}

void Ascendo_Floor_Manager::OnStart() {
    // A pad's index is its position in the list: three pads get 0, 1 and 2. Ascendo_Master looks
    // pads up by the same numbers, so reordering the list changes what a stored index means.
    for (int index = 0; index < std::ssize(_checkpoints); ++index) {
        _checkpoints[index]->SetIndex(index);
    }
}

}  // namespace Game
