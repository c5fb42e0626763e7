/*
 * Gives other code one place to reach the booster models of a skin. ShowBoosters sets their
 * visibility, while the getters hand out the same objects, so a caller can also change them
 * directly.
 */
#pragma once

#include <vector>

#include "wendle/Runtime/Components/CachedComponent.h"

namespace Game {

/// On the root of every skin.
class CharacterSkin : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<CharacterSkin>& fields);

    Platform::Ref<Platform::SceneObject> objJetPack() const { return _objJetPack; }
    const std::vector<Platform::Ref<Platform::SceneObject>>& objShoes() const { return _objShoes; }

    void ShowBoosters(bool hasJetPack, bool hasShoes);

private:
    Platform::Ref<Platform::SceneObject> _objJetPack;
    std::vector<Platform::Ref<Platform::SceneObject>> _objShoes;
};

}  // namespace Game
