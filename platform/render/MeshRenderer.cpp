/*
 * Submits one solid, either a run-time mesh or a built-in shape, to the draw list. ToWorld and
 * localBounds apply the same centre and size, so what is drawn and what is measured must change
 * together.
 */
#include "platform/render/MeshRenderer.h"

#include "platform/fields/Fields.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"
#include "platform/scene/Transform.h"

namespace Platform {

const Registration<MeshRenderer> kRegistration;

void MeshRenderer::Describe(Fields<MeshRenderer>& fields) {
    fields.Add("_shape", &MeshRenderer::_shape);
    fields.Add("_material", &MeshRenderer::_material);
    fields.Add("_color", &MeshRenderer::_color);
    fields.Add("_center", &MeshRenderer::_center);
    fields.Add("_size", &MeshRenderer::_size);
    fields.Add("_bevel", &MeshRenderer::_bevel);
    fields.Add("_castsShadow", &MeshRenderer::_castsShadow);
}

Matrix MeshRenderer::ToWorld() const {
    const Matrix& object = transform()->localToWorld();
    // Scales first, then offsets, then applies the object's matrix: with size (2, 1, 1) and centre
    // (0, 1, 0), the corner (0.5, 0.5, 0.5) goes to (1, 1.5, 0.5) in object space.
    return {object[0] * _size.x, object[1] * _size.y, object[2] * _size.z, object * Vector4{_center, 1.f}};
}

Bounds MeshRenderer::localBounds() const {
    const Bounds solid = _mesh ? _mesh->bounds() : Bounds::Around({}, Vector3{0.5f});
    return Bounds::Around(_center + solid.center() * _size, solid.extents() * _size);
}

Bounds MeshRenderer::bounds() const {
    const Bounds local = localBounds();
    return BoundsOfCube(transform()->localToWorld() * Compose(local.center(), {}, local.size()));
}

void MeshRenderer::Draw(DrawList& list) const {
    // Works on a copy, so that the tint and opacity do not reach other renderers sharing the
    // material.
    Surface surface = _material ? Surface{*_material} : Surface{};
    surface.color = surface.color * _color;
    surface.color.a *= opacity();
    if (_mesh) {
        list.AddMesh(*_mesh, ToWorld(), surface, _castsShadow);
    } else {
        list.AddShape(_shape, ToWorld(), _bevel, surface, _castsShadow);
    }
}

}  // namespace Platform
