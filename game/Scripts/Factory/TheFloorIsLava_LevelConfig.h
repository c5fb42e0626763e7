#pragma once

#include "game/Scripts/Data/TheFloorIsLava_LevelData.h"
#include "platform/assets/AssetRef.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace Game {

/// One lava level. Saves know it by its file's name, so never rename the file.
class TheFloorIsLava_LevelConfig final : public Platform::Asset {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_LevelConfig>& fields);

    const std::string& title() const { return _title; }
    Platform::Ref<Platform::Sprite> thumbnail() const { return _thumbnail; }
    const Platform::AssetRef& template_() const { return _template; }
    bool isReward() const { return _isReward; }

    TheFloorIsLava_LevelData& data() const;

private:
    std::string _title;
    Platform::Ref<Platform::Sprite> _thumbnail;
    Platform::AssetRef _template;
    bool _isReward = false;
};

}  // namespace Game
