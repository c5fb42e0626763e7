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
    fields.Show("click", &MyButton::click);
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
    const auto found = normalColorDic.find(&element);
    return found == normalColorDic.end() ? Color{} : found->second;
}

void MyButton::OnWake() {
    button = GetComponent<Button>();
    normalScale = transform()->localScale();
    AddElement(images, GetComponent<Image>());
    for (const auto& child : sceneObject()->children()) {
        if (!AddElement(texts, child->GetComponent<Label>())) {
            AddElement(images, child->GetComponent<Image>());
        }
    }
    SetEnable(isEnable);
}

bool MyButton::AddElement(Elements& elements, Ref<Graphic> graphic) {
    if (!graphic) {
        return false;
    }
    normalColorDic[graphic->transform().get()] = graphic->color();
    elements.push_back(graphic);
    return true;
}

void MyButton::Dim(float alphaRatio) {
    for (Elements* elements : {&images, &texts}) {
        std::erase(*elements, nullptr);
        for (const Ref<Graphic>& graphic : *elements) {
            const Color normal = GetNormalColor(*graphic->transform());
            graphic->SetColor(normal.WithAlpha(normal.a * alphaRatio));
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
    Callback<>{pointerDown}();  // A copy, since a listener may set new ones.
    click = true;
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
        transform()->SetLocalScale(normalScale);  // The scale it rests at, which need not be 1.
    }
    if (useFade) {
        Dim(1.f);
    }
    Callback<>{pointerUp}();
    click = false;
    up = true;
    press = false;
    SetSelect(enableSelect);
}

}  // namespace Nollex
