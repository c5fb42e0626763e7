#pragma once

#include "game/Scripts/Data/CharacterSkinData.h"
#include "platform/assets/AssetRef.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace Game {

/// One look that a character can have. Saves know it by its file's name, so never rename the file.
class CharacterSkinConfig final : public Platform::Asset {
public:
    static void Describe(Platform::Fields<CharacterSkinConfig>& fields);

    Platform::Ref<Platform::Sprite> thumbnail() const { return _thumbnail; }
    Platform::Ref<Platform::Sprite> avatar() const { return _avatar; }
    const Platform::AssetRef& template_() const { return _template; }

    CharacterSkinData& data();

    /// Whether the player wears it.
    bool IsCurrent() const;

private:
    Platform::Ref<Platform::Sprite> _thumbnail;
    Platform::Ref<Platform::Sprite> _avatar;  ///< For the race's progress bar.
    Platform::AssetRef _template;
    CharacterSkinData* _data = nullptr;  ///< Owned by the saved block.
};

}  // namespace Game
