#pragma once

#include "platform/math/Color.h"
#include "platform/scene/Component.h"
#include "platform/tween/Tween.h"

namespace Platform {
class Sprite;
}  // namespace Platform

namespace Wendle {

/// The dimming image behind a view or a popup.
class Backdrop {
protected:
    explicit Backdrop(float alpha) : _color{0.f, 0.f, 0.f, alpha} {}

    template <class Owner>
    static void DescribeBackdrop(Platform::Fields<Owner>& fields) {
        fields.Add("_closeOnClick", &Backdrop::_closeOnClick);
        fields.Add("_sprite", &Backdrop::_sprite);
        fields.Add("_color", &Backdrop::_color);
    }

    /// Makes the image right behind `front`, over all of their parent, and returns its fade-in.
    Platform::Tween SpawnBehind(const Platform::SceneObject& front, float duration, Platform::Callback<> close);

    Platform::Ref<Platform::SceneObject> _objBG;

private:
    bool _closeOnClick = true;
    Platform::Ref<Platform::Sprite> _sprite;
    Platform::Color _color;
};

}  // namespace Wendle
