#pragma once

#include "game/Scripts/Factory/CharacterSkinConfig.h"
#include "wendle/Runtime/Components/AssetSingleton.h"

namespace Game {

/// Skins, and what size does to a character.
class FactoryCharacter final : public Wendle::AssetSingleton<FactoryCharacter> {
public:
    static void Describe(Platform::Fields<FactoryCharacter>& fields);

    /// The list that the remote settings choose, which can change during a run.
    static const std::vector<Platform::Ref<CharacterSkinConfig>>& skins();

    /// The one worn; the list's first when that one is not in it.
    static Platform::Ref<CharacterSkinConfig> GetSkinCurrent();

    static float boosterJumpMultiple() { return instance()->_boosterJumpMultiple; }
    static float scaleMin() { return instance()->_scaleMin; }
    static float scaleMax() { return instance()->_scaleMax; }
    static float scaleAnimatorSpeedMin() { return instance()->_scaleAnimatorSpeedMin; }
    static float scaleAnimatorSpeedMax() { return instance()->_scaleAnimatorSpeedMax; }
    static float scaleMovementMin() { return instance()->_scaleMovementMin; }
    static float scaleMovementMax() { return instance()->_scaleMovementMax; }
    static float scaleJumpMin() { return instance()->_scaleJumpMin; }
    static float scaleJumpMax() { return instance()->_scaleJumpMax; }

private:
    std::vector<Platform::Ref<CharacterSkinConfig>> _skinNormal;
    std::vector<Platform::Ref<CharacterSkinConfig>> _skinNormalNonIP;
    std::vector<Platform::Ref<CharacterSkinConfig>> _skinStick;
    std::vector<Platform::Ref<CharacterSkinConfig>> _skinStickNonIP;
    bool _skinStickEnable = true;
    bool _skinNonIPEnable = true;
    float _boosterJumpMultiple = 1.7f;
    float _scaleMin = 0.f;
    float _scaleMax = 0.f;
    float _scaleAnimatorSpeedMin = 2.f;  ///< This and the rest: factors at the least and the greatest size.
    float _scaleAnimatorSpeedMax = 0.5f;
    float _scaleMovementMin = 1.f;
    float _scaleMovementMax = 2.f;
    float _scaleJumpMin = 0.5f;
    float _scaleJumpMax = 2.f;
};

}  // namespace Game
