#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/scene/Component.h"

namespace Platform {

class Overlay;
class UiRect;

/// Something drawn in the `UiRect` of its object.
class Graphic : public Component {
public:
    static void Describe(Fields<Graphic>& fields);

    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }
    float alpha() const { return _color.a; }
    void SetAlpha(float alpha) { _color.a = alpha; }

    /// Only a target stops a finger, and it does so even when it is clear.
    bool isTarget() const { return _isTarget; }
    void SetIsTarget(bool isTarget) { _isTarget = isTarget; }

    Ref<UiRect> uiRect() const;

    /// The overlay's transform is this object's already.
    virtual void Draw(Overlay& overlay, const Rect& rect, const Color& tint) const = 0;

private:
    void OnStart() override;

    Color _color;
    bool _isTarget = false;
};

}  // namespace Platform
