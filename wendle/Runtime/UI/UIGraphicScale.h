#pragma once

#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"
#include "platform/ui/Pointer.h"

namespace Wendle {

/// Shrinks a target while a finger holds this object.
class UIGraphicScale : public Platform::Component, public Platform::IPressHandler {
public:
    static void Describe(Platform::Fields<UIGraphicScale>& fields);

    /// Towards the pressed scale.
    void ScaleUp();

    /// Back to the scale at rest.
    void ScaleDown();

    void OnPointerDown(const Platform::Pointer&) override;
    void OnPointerUp(const Platform::Pointer&) override;
    void OnPointerEnter(const Platform::Pointer&) override;
    void OnPointerExit(const Platform::Pointer&) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;
    void InitTween();

    Platform::Ref<Platform::Transform> _tfTarget;  ///< Its own when none is set.
    Platform::Vector2 _scaleValue{1.f, 0.9f};      ///< At rest, and pressed.
    float _scaleSpeed = 1.f;                       ///< Scale a second.
    bool _isDown = false;
    Platform::Tween _tween;
};

}  // namespace Wendle
