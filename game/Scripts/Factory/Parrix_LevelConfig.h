#pragma once

#include "platform/assets/AssetRef.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace Game {

/// The kinds of opponent in the arena.
enum class AIType { Normal_1, Normal_2, Normal_3, Target_1, Target_2 };

/// One level of the arena.
class Parrix_LevelConfig final : public Platform::Asset {
public:
    static void Describe(Platform::Fields<Parrix_LevelConfig>& fields);

    const std::string& title() const { return _title; }
    Platform::Ref<Platform::Sprite> thumbnail() const { return _thumbnail; }
    const Platform::AssetRef& templateAsset() const { return _templateAsset; }
    bool isReward() const { return _isReward; }
    const std::vector<AIType>& listAi() const { return _listAI; }

private:
    std::string _title;
    Platform::Ref<Platform::Sprite> _thumbnail;
    Platform::AssetRef _templateAsset;
    bool _isReward = false;
    std::vector<AIType> _listAI;  ///< One for each opponent.
};

}  // namespace Game
