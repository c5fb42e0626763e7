/*
 * Places flat content in the world and hands it to the draw list's overlay. Draw culls it, sets
 * the overlay's transform, then lets the subclass paint through DrawOn with a colour faded by fog.
 */
#include "platform/render/FlatRenderer.h"

#include "platform/fields/Fields.h"
#include "platform/render/DrawList.h"
#include "platform/scene/Transform.h"

namespace Platform {

void FlatRenderer::Describe(Fields<FlatRenderer>& fields) {
    fields.Add("_color", &FlatRenderer::_color);
    fields.Add("_facesCamera", &FlatRenderer::_facesCamera);
}

Bounds FlatRenderer::bounds() const {
    const Rect rect = area();
    return BoundsOfCube(transform()->localToWorld() * Compose({rect.center(), 0.f}, {}, {rect.size(), 0.f}));
}

void FlatRenderer::Draw(DrawList& list) const {
    const Viewpoint& view = list.view();
    const Vector3 position = transform()->position();
    const Bounds box = bounds();
    const float distance = Distance(position, view.position());
    // Turning to the camera swings the content out of its box, so the test uses a sphere about the
    // object's position that holds the whole box.
    if (!view.Sees(position, Distance(position, box.center()) + Length(box.extents()))) {
        return;
    }
    const Vector3& scale = transform()->worldScale();
    // Facing the camera replaces the object's rotation but keeps its position and scale.
    list.flats().SetTransform(_facesCamera ? Compose(position, view.rotation(), scale) : transform()->localToWorld(),
                              view.PixelsPerUnit(distance) * std::abs(scale.y));
    DrawOn(list.flats(), _color.WithAlpha(_color.a * list.Visibility(distance)));
}

}  // namespace Platform
