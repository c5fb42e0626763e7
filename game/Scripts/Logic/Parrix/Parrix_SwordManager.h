#pragma once

#include "platform/scene/Component.h"

namespace Platform {
class Template;
}

namespace Game {

/// The swords that a fighter carries, one of them in sight. Outside the arena's scene it hides them all.
class Parrix_SwordManager final : public Platform::Component {
public:
    static void Describe(Platform::Fields<Parrix_SwordManager>& fields);

    /// Takes one at random.
    void SelectSword();

    /// Shows the one that `currentSwordId` names.
    void PlayerSword();

    // The effects of the current sword.
    Platform::Ref<Platform::Template> SetSlashById() const { return _slashVfx.at(currentSwordId); }
    Platform::Ref<Platform::Template> SetExplosionById() const { return _explosionVfx.at(currentSwordId); }

    std::vector<Platform::Ref<Platform::SceneObject>> swordModels;
    int currentSwordId = 0;

private:
    void OnWake() override;

    // One for each model.
    std::vector<Platform::Ref<Platform::Template>> _slashVfx;
    std::vector<Platform::Ref<Platform::Template>> _explosionVfx;
};

}  // namespace Game
