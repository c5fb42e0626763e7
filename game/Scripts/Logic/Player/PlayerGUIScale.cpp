/*
 * Turns the slider's moves into size events and scales the knob to match the value. The range
 * comes from the character factory, and the slider starts at size 1.
 */
#include "game/Scripts/Logic/Player/PlayerGUIScale.h"

#include "game/Scripts/Factory/FactoryCharacter.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Slider.h"

namespace Game {

using namespace Platform;

const Registration<PlayerGUIScale> kRegistration;

void PlayerGUIScale::Describe(Fields<PlayerGUIScale>& fields) {
    fields.Add("_slider", &PlayerGUIScale::_slider);
    fields.Add("_sliderKnob", &PlayerGUIScale::_sliderKnob);
    fields.Add("_objTutorialDown", &PlayerGUIScale::_objTutorialDown);
    fields.Add("_objTutorialUp", &PlayerGUIScale::_objTutorialUp);
}

void PlayerGUIScale::SetEnabled(bool isEnabled) {
    // Leaves the hints' own switches as they are.
    _slider->sceneObject()->SetActive(isEnabled);
}

void PlayerGUIScale::SetValue(float value) {
    _slider->SetValue(value);
}

void PlayerGUIScale::SetTutorial(bool isUp, bool isEnabled) {
    // With isEnabled false both hints go, whatever isUp says.
    _objTutorialUp->SetActive(isEnabled && isUp);
    _objTutorialDown->SetActive(isEnabled && !isUp);
}

void PlayerGUIScale::OnWake() {
    _slider->onValueChanged().Add(this, &PlayerGUIScale::Slider_OnValueChanged);
    _slider->SetRange(FactoryCharacter::scaleMin(), FactoryCharacter::scaleMax());
    // Comes after the range, which decides where 1 lies on the slider. The knob is then scaled by
    // hand, so it fits even if setting the value raised no change.
    _slider->SetValue(1.f);
    ScaleKnob();
}

void PlayerGUIScale::Slider_OnValueChanged(float value) {
    ScaleKnob();
    eventValueChanged.Raise(value);
}

void PlayerGUIScale::ScaleKnob() {
    // From half size at the low end to full size at the top: a quarter of the way along gives
    // 0.625.
    _sliderKnob->SetLocalScale(Vector3{Lerp(0.5f, 1.f, _slider->normalizedValue())});
}

}  // namespace Game
