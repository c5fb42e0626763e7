#include "nollex/UI/MyButton.h"

#include "nollex/Sound/SoundManager.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"

namespace Nollex {

using namespace Platform;

namespace {

const Registration<MyButton> kRegistration;

constexpr float kPressedScale = 1.2f;
constexpr float kUnselectedAlphaRatio = 0.48f;

}  // namespace

void MyButton::Describe(Fields<MyButton>& fields) {
    fields.Add("disableAlphaRatio", &MyButton::disableAlphaRatio);
    fields.Add("deltaTimeDown", &MyButton::deltaTimeDown);
    fields.Add("useScale", &MyButton::useScale);
    fields.Add("useFade", &MyButton::useFade);
    fields.Add("useVibrate", &MyButton::useVibrate);
    fields.Add("enableSelect", &MyButton::enableSelect);
    fields.Show("press", &MyButton::press);
}

bool MyButton::GetKeyDown() {
    return std::exchange(down, false) && CurrentTimeMiliseconds() - timeDown < deltaTimeDown;
}

void MyButton::AddPointerListener(Callback<> onDown, Callback<> onUp, Callback<> onPress) {
    pointerDown = std::move(onDown);
    pointerUp = std::move(onUp);
    pointerPress = std::move(onPress);
}

void MyButton::SetEnable(bool enable) {
    if (button) {
        button->SetInteractable(enable);
    }
    isEnable = enable;
    Dim(enable ? 1.f : disableAlphaRatio);
}

void MyButton::SetSelect(bool enable) {
    enableSelect = enable;
    Dim(enable ? 1.f : kUnselectedAlphaRatio);
}

Color MyButton::GetNormalColor(const Transform& element) const {
    for (const auto& [graphic, normalColor] : elements) {
        if (graphic && graphic->transform() == &element) {
            return normalColor;
        }
    }
    return {};
}

void MyButton::OnWake() {
    button = GetComponent<Button>();
    normalScale = transform()->localScale();
    AddElement(GetComponent<Image>());
    for (const auto& child : sceneObject()->children()) {
        const Ref<Graphic> label = child->GetComponent<Label>();
        AddElement(label ? label : Ref<Graphic>(child->GetComponent<Image>()));
    }
    SetEnable(isEnable);
}

void MyButton::AddElement(Ref<Graphic> graphic) {
    if (graphic) {
        elements.push_back({graphic, graphic->color()});
    }
}

void MyButton::Dim(float alphaRatio) {
    for (const auto& [graphic, normalColor] : elements) {
        if (graphic) {
            graphic->SetColor(normalColor.WithAlpha(normalColor.a * alphaRatio));
        }
    }
}

bool MyButton::isInteractable() const {
    return !button || button->interactable();
}

void MyButton::Press() {
    if (!isInteractable()) {
        return;
    }
    if (useScale) {
        transform()->SetLocalScale(normalScale * kPressedScale);
    }
    if (useFade) {
        Dim(disableAlphaRatio);
    }
    pointerDown();
    down = true;
    timeDown = CurrentTimeMiliseconds();
    up = false;
    press = true;
    if (useVibrate) {
        SoundManager::VibrateLight();
    }
}

void MyButton::Release() {
    if (!isInteractable()) {
        return;
    }
    if (useScale) {
        transform()->SetLocalScale(normalScale);
    }
    if (useFade) {
        Dim(1.f);
    }
    pointerUp();
    up = true;
    press = false;
    SetSelect(enableSelect);
}

}  // namespace Nollex
