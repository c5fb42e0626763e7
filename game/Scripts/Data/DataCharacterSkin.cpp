/*
 * Registers the block of owned skins and looks up their records by name. Init makes sure that the
 * player has a skin to wear.
 */
#include "game/Scripts/Data/DataCharacterSkin.h"

#include "game/Scripts/Data/SavedValues.h"
#include "game/Scripts/Factory/FactoryCharacter.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<DataCharacterSkin> kRegistration;

void DataCharacterSkin::Describe(Fields<DataCharacterSkin>& fields) {
    fields.Add("_datas", &DataCharacterSkin::_datas);
    fields.Add("_current", &DataCharacterSkin::_current);
}

CharacterSkinData& DataCharacterSkin::Get(const std::string& name) {
    return SavedValues::RecordOf(instance()->_datas, name);
}

void DataCharacterSkin::Init() {
    WDataBlock::Init();
    CharacterSkinConfig& first = *FactoryCharacter::skins().at(0);
    // A choice that was already saved is kept.
    if (_current.empty()) {
        _current = first.name();
    }
    // Done on each Init, whichever skin is worn; Get adds the record when it is missing, and
    // unlocking twice changes nothing.
    Get(first.name()).Unlock();
}

}  // namespace Game
