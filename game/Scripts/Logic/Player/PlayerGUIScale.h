#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class Slider;
}

namespace Game {

/// The slider that picks the character's size, with its two hints.
class PlayerGUIScale : public Platform::Component {
public:
    static void Describe(Platform::Fields<PlayerGUIScale>& fields);

    /// Shows or hides the slider; it does not switch this component.
    void SetEnabled(bool isEnabled);
    void SetValue(float value);

    /// Shows the hint to grow, the hint to shrink, or neither.
    void SetTutorial(bool isUp, bool isEnabled);

    Platform::Event<float> eventValueChanged;

private:
    void OnWake() override;

    void Slider_OnValueChanged(float value);
    void ScaleKnob();

    Platform::Ref<Platform::Slider> _slider;
    Platform::Ref<Platform::Transform> _sliderKnob;
    Platform::Ref<Platform::SceneObject> _objTutorialDown;
    Platform::Ref<Platform::SceneObject> _objTutorialUp;
};

}  // namespace Game
