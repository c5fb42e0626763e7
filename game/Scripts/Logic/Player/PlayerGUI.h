/*
 * Gives the other player components access to the on-screen controls and holds the look of the
 * action button. PlayerControl reads the joystick and listens to the look and action objects,
 * while Player chooses the look and feeds the fuel gauge.
 */
#pragma once

#include "wendle/Runtime/Components/CachedComponent.h"

namespace Platform {
class Image;
class Joystick;
}  // namespace Platform

namespace Game {

/// The on-screen controls.
class PlayerGUI : public Wendle::CachedComponent {
public:
    static void Describe(Platform::Fields<PlayerGUI>& fields);

    // Not const, because the first call fills the cached reference.
    Platform::Ref<Platform::Joystick> joystickMove();
    Platform::Ref<Platform::SceneObject> objMove() const { return _objMove; }
    // PlayerControl expects a UIPointerDrag on this object.
    Platform::Ref<Platform::SceneObject> objLook() const { return _objLook; }
    // PlayerControl expects a UIPointerClick on this object and hears its presses in both looks.
    Platform::Ref<Platform::SceneObject> objAction() const { return _objAction; }
    Platform::Ref<Platform::SceneObject> objBlock() const { return _objBlock; }
    Platform::Ref<Platform::SceneObject> objSkill() const { return _objSkill; }

    // The two looks of the action button.
    void SetJump() { ShowJetpack(false); }
    void SetJetpack() { ShowJetpack(true); }

    /// From 0 to 1.
    void SetJetPackFuel(float progress);

private:
    void OnStart() override;

    void ShowJetpack(bool isShown);

    Platform::Ref<Platform::SceneObject> _objJump;
    Platform::Ref<Platform::SceneObject> _objJetPack;
    Platform::Ref<Platform::SceneObject> _objJetPackFuel;  ///< Its first child is the fill.
    Platform::Ref<Platform::SceneObject> _objMove;
    Platform::Ref<Platform::SceneObject> _objLook;
    Platform::Ref<Platform::SceneObject> _objAction;
    Platform::Ref<Platform::SceneObject> _objBlock;
    Platform::Ref<Platform::SceneObject> _objSkill;
    // This and the next are caches, empty until first use, so they are not among the described
    // fields.
    Platform::Ref<Platform::Joystick> _joystickMove;
    Platform::Ref<Platform::Image> _imgJetPackFuelProgress;
};

}  // namespace Game
