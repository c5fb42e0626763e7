#pragma once

#include <map>

#include "nollex/AppUtils.h"
#include "platform/core/Callback.h"
#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/ui/Pointer.h"

namespace Platform {
class Button;
class Graphic;
}  // namespace Platform

namespace Nollex {

/// An on-screen key: it shows that it is pressed, and is polled once a frame. A finger that slides onto it presses it,
/// and one that slides off releases it.
class MyButton final : public Platform::Component, public Platform::IPressHandler {
public:
    static void Describe(Platform::Fields<MyButton>& fields);
    static int64_t CurrentTimeMiliseconds() { return AppUtils::CurrentTimeMiliseconds(); }

    /// True once for a press, if it is asked within `deltaTimeDown`.
    bool GetKeyDown();

    /// True once for a release.
    bool GetKeyUp() { return std::exchange(up, false); }
    bool GetKeyPress() const { return press; }

    /// `onPress` is kept, but nothing calls it.
    void AddPointerListener(Platform::Callback<> onDown, Platform::Callback<> onUp, Platform::Callback<> onPress = {});

    // Each dims the looks when it is given false.
    void SetEnable(bool enable);
    void SetSelect(bool enable);

    /// White for an element that takes no part in the looks.
    Platform::Color GetNormalColor(const Platform::Transform& element) const;

    void OnPointerDown(const Platform::Pointer&) override { Press(); }
    void OnPointerEnter(const Platform::Pointer&) override { Press(); }
    void OnPointerUp(const Platform::Pointer&) override { Release(); }
    void OnPointerExit(const Platform::Pointer&) override { Release(); }

    float disableAlphaRatio = 0.6f;  ///< Of the disabled and the pressed look.
    int64_t deltaTimeDown = 200;     ///< Milliseconds.
    bool useScale = true;
    bool useFade = false;
    bool useVibrate = false;
    bool enableSelect = true;
    bool press = false;  ///< Whether it is held.

private:
    using Elements = std::vector<Platform::Ref<Platform::Graphic>>;

    void OnWake() override;
    bool AddElement(Elements& elements, Platform::Ref<Platform::Graphic> graphic);
    void Dim(float alphaRatio);
    bool isInteractable() const;
    void Press();
    void Release();

    Platform::Vector3 normalScale;
    std::map<const Platform::Transform*, Platform::Color> normalColorDic;
    std::map<const Platform::Transform*, float> normalADic;
    Elements images;                         ///< On the object and its children.
    Elements texts;                          ///< On its children.
    Platform::Ref<Platform::Button> button;  ///< Optional.
    Platform::Callback<> pointerDown;
    Platform::Callback<> pointerPress;
    Platform::Callback<> pointerUp;
    int64_t timeDown = 0;  ///< Unix milliseconds.
    bool click = false;
    bool down = false;
    bool up = false;
    bool isEnable = true;
};

}  // namespace Nollex
