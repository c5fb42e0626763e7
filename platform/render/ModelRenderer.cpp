/*
 * Places every part of a model from the object's one transform and hands each copy to the draw
 * list as a shape. ForEachCopy makes the world matrices for both the exact bounds and the drawing,
 * so the two cover the same copies. OnShow stores a radius about the origin, which the loose
 * bounds and the early test in Draw scale up rather than visiting the parts, so it describes the
 * parts as they stood at that call.
 */
#include "platform/render/ModelRenderer.h"

#include <algorithm>

#include "platform/fields/Fields.h"
#include "platform/render/DrawList.h"
#include "platform/render/Material.h"
#include "platform/scene/Transform.h"

namespace Platform {

const Registration<ModelRenderer> kRegistration;

void ModelRenderer::Part::Describe(Fields<Part>& fields) {
    fields.Add("shape", &Part::shape);
    fields.Add("at", &Part::at);
    fields.Add("rotate", &Part::rotate);
    fields.Add("size", &Part::size);
    fields.Add("round", &Part::round);
    fields.Add("material", &Part::material);
    fields.Add("color", &Part::color);
    fields.Add("tint", &Part::tint);
    fields.Add("glow", &Part::glow);
    fields.Add("mirror", &Part::mirror);
    fields.Add("around", &Part::around);
}

void ModelRenderer::Describe(Fields<ModelRenderer>& fields) {
    fields.Add("_parts", &ModelRenderer::_parts);
    fields.Add("_color", &ModelRenderer::_color);
    fields.Add("_accent", &ModelRenderer::_accent);
    fields.Add("_castsShadow", &ModelRenderer::_castsShadow);
}

void ModelRenderer::OnShow() {
    _radius = 0.f;
    for (const Part& part : _parts) {
        // Half the diagonal reaches a part's corners however it is rotated, and neither the turn
        // around y nor the mirroring moves a copy further from the origin. A part at [0, 2.5, 0]
        // of size [2, 2, 2] gives 2.5 + 3.46 / 2 = 4.23.
        _radius = std::max(_radius, Length(part.at) + Length(part.size) / 2.f);
    }
}

template <class Visitor>
void ModelRenderer::ForEachCopy(const Visitor& visit) const {
    const Matrix& model = transform()->localToWorld();
    // Negating the first column flips x in the model's own frame, before the object's rotation and
    // position apply.
    const Matrix mirrored{-model[0], model[1], model[2], model[3]};
    for (const Part& part : _parts) {
        Matrix local = Compose(part.at, part.rotate, part.size);
        for (int copy = 0; copy < part.around; ++copy) {
            if (copy > 0) {
                // Multiplying on the left swings the copy around the model's y axis, not its own.
                // The turn builds on the previous copy: an `around` of 4 gives 0, 90, 180 and 270
                // degrees, and 0 gives no copy.
                local = Compose({}, AngleAxis(360.f / static_cast<float>(part.around), kUp), Vector3{1.f}) * local;
            }
            visit(part, model * local);
            if (part.mirror) {
                visit(part, mirrored * local);
            }
        }
    }
}

Bounds ModelRenderer::bounds() const {
    std::optional<Bounds> whole;
    ForEachCopy([&](const Part&, const Matrix& toWorld) {
        // The first cube seeds the box, so the origin is not included by accident.
        whole = whole.value_or(BoundsOfCube(toWorld));
        whole->Enclose(BoundsOfCube(toWorld));
    });
    return whole.value_or(Renderer::bounds());
}

// Around the sphere that holds every part, which is much quicker to find than placing every copy of every part.
Bounds ModelRenderer::looseBounds() const {
    const Vector3 scale = transform()->worldScale();
    const float reach = _radius * std::max({std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)});
    return Bounds::Around(transform()->position(), Vector3{reach});
}

void ModelRenderer::Draw(DrawList& list) const {
    const Vector3 scale = transform()->worldScale();
    const Vector3 stretch{std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
    if (!list.MayShow(transform()->position(), _radius * std::max({stretch.x, stretch.y, stretch.z}))) {
        return;
    }
    ForEachCopy([&](const Part& part, const Matrix& toWorld) {
        Surface surface = part.material ? Surface{*part.material} : Surface{};
        surface.color = surface.color * part.color *
                        (part.tint == Tint::Main     ? _color
                         : part.tint == Tint::Accent ? _accent
                                                     : Color{});
        surface.color.a *= opacity();
        surface.glow += part.glow;
        const Vector3 size = part.size * stretch;
        // The bevel is measured on the scaled part: a `round` of 0.25 on a shortest side of 0.4
        // gives 0.05.
        list.AddShape(part.shape, toWorld, part.round * std::min({size.x, size.y, size.z}) / 2.f, surface,
                      _castsShadow);
    });
}

}  // namespace Platform
