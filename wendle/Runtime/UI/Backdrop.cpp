/*
 * Builds a full-size image under the same parent as `front`, optionally closes on a click, and
 * hands the fade-in back to the caller. The new object stays in `_objBG` for the derived class.
 */
#include "wendle/Runtime/UI/Backdrop.h"

#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/UiRect.h"
#include "platform/ui/UiTweens.h"
#include "wendle/Runtime/Extensions/ExtensionsUiRect.h"

namespace Wendle {

using namespace Platform;

Tween Backdrop::SpawnBehind(const SceneObject& front, float duration, Callback<> close) {
    _objBG = SceneObject::Create(front.name() + " Background", front.transform()->parent());
    // Taking the index of `front` pushes it up by one: with `front` at 2, the image gets 2 and
    // `front` moves to 3.
    _objBG->transform()->SetSiblingIndex(front.transform()->siblingIndex());
    const Ref<UiRect> rect = _objBG->AddComponent<UiRect>();
    ExtensionsUiRect::StretchByParent(*rect);
    rect->SetReachesWindow(true);

    const Ref<Image> image = _objBG->AddComponent<Image>();
    image->SetColor(_color);
    image->SetSprite(_sprite);
    image->SetFit(ImageFit::Stretch);
    image->SetIsTarget(true);
    if (_closeOnClick) {
        const Ref<Button> button = _objBG->AddComponent<Button>();
        button->SetTransition(ButtonTransition::None);
        button->onClick().Add(std::move(close));
    }
    // Ends at the alpha of `_color`, so that value sets how dark it gets.
    return UiTweens::Fade(image, _color.a, duration).From(0.f).Eased(Ease::Linear);
}

}  // namespace Wendle
