/*
 * Lists the unlocked flag as the one field of a skin's saved record.
 */
#include "game/Scripts/Data/CharacterSkinData.h"

#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

void CharacterSkinData::Describe(Fields<CharacterSkinData>& fields) {
    fields.Add("_isUnlocked", &CharacterSkinData::_isUnlocked);
}

}  // namespace Game
