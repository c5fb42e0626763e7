/*
 * Puts the player's rig on a start marker when the scene starts, and lists the fields of both map
 * components; Parrix_Map itself only holds positions.
 */
#include "game/Scripts/Logic/Parrix/Parrix_Map.h"

#include "game/Scripts/Logic/Player/Player.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"

namespace Game {

using namespace Platform;

const Registration<Parrix_Map, Parrix_Map_Manager> kRegistration;

void Parrix_Map::Describe(Fields<Parrix_Map>& fields) {
    fields.Add("playerStartPosition", &Parrix_Map::playerStartPosition);
    fields.Add("AiStartPosition", &Parrix_Map::AiStartPosition);
}

void Parrix_Map_Manager::Describe(Fields<Parrix_Map_Manager>& fields) {
    fields.Add("_pStartPosition", &Parrix_Map_Manager::_pStartPosition);
    fields.Add("_player", &Parrix_Map_Manager::_player);
}

void Parrix_Map_Manager::OnStart() {
    // Sets the position only and leaves the rotation as it is. Neither reference is tested, so
    // both must be set.
    _player->transform()->SetPosition(_pStartPosition->position());
}

}  // namespace Game
