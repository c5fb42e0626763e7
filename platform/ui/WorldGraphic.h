#pragma once

#include "platform/render/FlatRenderer.h"

namespace Platform {

class Graphic;

/// Shows the image or label on its object in the world instead of on the screen. That graphic must be disabled.
///
///     Image: {enabled: false, _radius: 1, _fillMethod: Radial}
///     WorldGraphic: {_size: [2, 2]}
class WorldGraphic final : public FlatRenderer {
public:
    static void Describe(Fields<WorldGraphic>& fields);

private:
    void OnWake() override;
    Rect area() const override { return Rect::Between(-_size / 2.f, _size / 2.f); }
    void DrawOn(Overlay& overlay, const Color& color) const override;

    Vector2 _size{1.f};

    Ref<Graphic> _graphic;
};

}  // namespace Platform
