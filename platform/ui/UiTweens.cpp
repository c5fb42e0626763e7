/*
 * Ties every UI tween to the getter and setter of the property that it changes, and leaves the
 * running to `Tweens::Property`. The component goes in as a `Ref`, and the target value and the
 * seconds are passed on as given.
 */
#include "platform/ui/UiTweens.h"

#include "platform/ui/Image.h"
#include "platform/ui/UiGroup.h"
#include "platform/ui/UiRect.h"

namespace Platform {

PropertyTween<float> UiTweens::FadeGroup(Ref<UiGroup> group, float alpha, float seconds) {
    return Tweens::Property(group, &UiGroup::alpha, &UiGroup::SetAlpha, alpha, seconds);
}

PropertyTween<float> UiTweens::Fade(Ref<Graphic> graphic, float alpha, float seconds) {
    return Tweens::Property(graphic, &Graphic::alpha, &Graphic::SetAlpha, alpha, seconds);
}

PropertyTween<Color> UiTweens::Tint(Ref<Graphic> graphic, const Color& color, float seconds) {
    return Tweens::Property(graphic, &Graphic::color, &Graphic::SetColor, color, seconds);
}

PropertyTween<float> UiTweens::Fill(Ref<Image> image, float fill, float seconds) {
    return Tweens::Property(image, &Image::fill, &Image::SetFill, fill, seconds);
}

// The setter puts the rectangle's present z back with each new x and y, so a depth that is set or
// tweened elsewhere survives the move.
PropertyTween<Vector2> UiTweens::MoveAnchored(Ref<UiRect> rect, const Vector2& position, float seconds) {
    return Tweens::Property(rect, &UiRect::anchoredPosition, &UiRect::SetAnchoredPosition, position, seconds);
}

PropertyTween<Vector3> UiTweens::MoveAnchored3D(Ref<UiRect> rect, const Vector3& position, float seconds) {
    return Tweens::Property(rect, &UiRect::anchoredPosition3D, &UiRect::SetAnchoredPosition3D, position, seconds);
}

}  // namespace Platform
