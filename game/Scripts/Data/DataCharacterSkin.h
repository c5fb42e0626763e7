#pragma once

#include <map>

#include "game/Scripts/Data/CharacterSkinData.h"
#include "wendle/Runtime/Data/WDataBlock.h"

namespace Game {

/// The skins that the player owns, and the one worn.
class DataCharacterSkin final : public Wendle::WDataBlock<DataCharacterSkin> {
public:
    static void Describe(Platform::Fields<DataCharacterSkin>& fields);

    static const std::string& current() { return instance()->_current; }
    static void SetCurrent(const std::string& value) { instance()->_current = value; }

    /// Adds a locked record when there is none.
    static CharacterSkinData& Get(const std::string& name);

    void Init() override;

private:
    std::map<std::string, std::unique_ptr<CharacterSkinData>> _datas;  ///< By the skin's asset name.
    std::string _current;                                              ///< Likewise.
};

}  // namespace Game
