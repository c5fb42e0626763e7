/*
 * Declares the static makers of UI tweens, which keep nothing between calls. The UI classes are
 * only declared ahead here, so a caller includes the header of the one that it works with.
 */
#pragma once

#include "platform/math/Color.h"
#include "platform/tween/Tweens.h"

namespace Platform {

class Graphic;
class Image;
class UiGroup;
class UiRect;

/// Makes tweens of UI properties, as `Tweens` does.
class UiTweens {
public:
    static PropertyTween<float> FadeGroup(Ref<UiGroup> group, float alpha, float seconds);
    static PropertyTween<float> Fade(Ref<Graphic> graphic, float alpha, float seconds);
    static PropertyTween<Color> Tint(Ref<Graphic> graphic, const Color& color, float seconds);
    static PropertyTween<float> Fill(Ref<Image> image, float fill, float seconds);
    // Leaves the depth alone, while `MoveAnchored3D` drives z too.
    static PropertyTween<Vector2> MoveAnchored(Ref<UiRect> rect, const Vector2& position, float seconds);
    static PropertyTween<Vector3> MoveAnchored3D(Ref<UiRect> rect, const Vector3& position, float seconds);
};

}  // namespace Platform
