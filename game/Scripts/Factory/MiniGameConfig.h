#pragma once

#include "platform/assets/Asset.h"
#include "platform/assets/SceneName.h"
#include "platform/core/Ref.h"

namespace Platform {
class Sprite;

template <class T>
class Fields;
}  // namespace Platform

namespace Game {

/// `MonsterCollection` has no mode behind it.
enum class MiniGameType {
    EasyObby,
    TheFloorIsLava,
    Ascendo,
    Parrix,
    ParkourRace,
    ColorBlock,
    MonsterCollection,
    GrowObby
};

/// One tile of the home screen's catalogue. One that is not coming soon must name a scene that exists.
class MiniGameConfig final : public Platform::Asset {
public:
    static void Describe(Platform::Fields<MiniGameConfig>& fields);

    MiniGameType type() const { return _type; }
    const std::string& title() const { return _title; }
    Platform::Ref<Platform::Sprite> thumbnail() const { return _thumbnail; }
    bool isMostPlayed() const { return _isMostPlayed; }
    const std::string& sceneName() const { return _sceneName.name; }
    bool isComingSoon() const { return _isComingSoon; }

private:
    void OnLoaded() override;

    MiniGameType _type = MiniGameType::EasyObby;
    std::string _title;
    Platform::Ref<Platform::Sprite> _thumbnail;
    bool _isMostPlayed = false;
    Platform::SceneName _sceneName;
    bool _isComingSoon = false;
};

}  // namespace Game
