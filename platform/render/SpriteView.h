#pragma once

#include "platform/render/FlatRenderer.h"

namespace Platform {

class Sprite;

/// Shows a sprite in the world, with its pivot on the object's origin.
class SpriteView : public FlatRenderer {
public:
    static void Describe(Fields<SpriteView>& fields);

    Ref<Sprite> sprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }

private:
    Rect area() const override;
    void DrawOn(Overlay& overlay, const Color& color) const override;

    Ref<Sprite> _sprite;
};

}  // namespace Platform
