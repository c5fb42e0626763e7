#pragma once

#include "platform/math/Color.h"
#include "platform/math/Rect.h"
#include "platform/render/Renderer.h"

namespace Platform {

class Overlay;

/// Something flat and unlit in its object's xy plane. It reads the right way round when seen along +z, as a camera
/// that is not turned sees it.
class FlatRenderer : public Renderer {
public:
    static void Describe(Fields<FlatRenderer>& fields);

    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    Bounds bounds() const final;
    void Draw(DrawList& list) const final;
    bool isFlat() const final { return true; }

protected:
    /// What it covers, in the object's units.
    virtual Rect area() const = 0;
    virtual void DrawOn(Overlay& overlay, const Color& color) const = 0;

private:
    Color _color;
    bool _facesCamera = false;
};

}  // namespace Platform
