#pragma once

#include <memory>

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Solid.h"

namespace Platform {

class Material;
struct Mesh;

/// Shows one solid: a built-in shape that fills the object's unit cube, or a mesh made at run time.
///
///     {at: [0, 0, 7], scale: [3, 1, 3], MeshRenderer: {_material: Materials/Ground, _color: "#9BE08A"}}
class MeshRenderer : public Renderer {
public:
    static void Describe(Fields<MeshRenderer>& fields);

    void SetShape(Solid shape) { _shape = shape; }

    /// A mesh takes the place of the shape. Clones do not get it.
    const std::shared_ptr<Mesh>& mesh() const { return _mesh; }
    void SetMesh(std::shared_ptr<Mesh> mesh) { _mesh = std::move(mesh); }

    /// Plain white without one.
    Ref<Material> material() const { return _material; }
    void SetMaterial(Ref<Material> material) { _material = material; }

    /// Multiplies the material's colour.
    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    void SetCastsShadow(bool castsShadow) { _castsShadow = castsShadow; }

    /// In the object's own frame.
    Bounds localBounds() const;
    Bounds bounds() const override;
    void Draw(DrawList& list) const override;

private:
    Matrix ToWorld() const;

    Solid _shape = Solid::Box;
    Ref<Material> _material;
    Color _color;
    Vector3 _center;
    Vector3 _size{1.f};    ///< Stretches the solid without stretching the object's children.
    float _bevel = 0.08f;  ///< World units, on boxes and cylinders.
    bool _castsShadow = true;
    std::shared_ptr<Mesh> _mesh;
};

}  // namespace Platform
