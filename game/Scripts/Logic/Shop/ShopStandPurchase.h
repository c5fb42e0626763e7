#pragma once

#include "game/Scripts/Logic/Character/ICharacterCollidable.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Image;
}

namespace Game {

/// A pad that fills while a character stands on it, and drains as fast when it has left.
class ShopStandPurchase final : public Platform::Component, public ICharacterCollidable {
public:
    static void Describe(Platform::Fields<ShopStandPurchase>& fields);

    /// Switches the whole pad, not only this component.
    void SetEnabled(bool isEnabled) { sceneObject()->SetActive(isEnabled); }

    void OnTriggerEnter(Character&) override { FillTween().PlayForward(); }
    void OnTriggerExit(Character&) override { FillTween().PlayBackward(); }

    /// Raised each time it becomes full.
    Platform::Event<> eventConfirm;

private:
    void OnStart() override;
    void OnDestroy() override { _tween.Kill(); }
    const Platform::Tween& FillTween();

    Platform::Ref<Platform::Image> _imgConfirmProgress;
    float _confirmDuration = 1.5f;  ///< Seconds.

    Platform::Tween _tween;
};

}  // namespace Game
