#pragma once

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"
#include "platform/render/Solid.h"

namespace Platform {

class Material;

/// Shows many shapes as one rigid thing, such as a tree or a head. It is far cheaper than an object for each.
///
///     ModelRenderer:
///       _color: "#6FCF5B"
///       _parts:
///         - {shape: Cylinder, at: [0, 1, 0], size: [0.4, 2, 0.4], color: "#9A6B43"}
///         - {shape: Sphere, at: [0, 2.5, 0], size: [2, 2, 2], tint: Main}
class ModelRenderer : public Renderer {
public:
    enum class Tint { None, Main, Accent };

    struct Part {
        static void Describe(Fields<Part>& fields);

        Solid shape = Solid::Box;
        Vector3 at;
        Quaternion rotate;
        Vector3 size{1.f};
        float round = 0.25f;  ///< A box's or cylinder's bevel, from 0 to 1, which is half its shortest side.
        Ref<Material> material;
        Color color;             ///< Multiplies the material's.
        Tint tint = Tint::None;  ///< Which of the model's colours multiplies it as well.
        float glow = 0.f;        ///< Added to the material's.
        bool mirror = false;     ///< Adds its mirror image across x.
        int around = 1;          ///< How many copies stand evenly around the y axis.
    };

    static void Describe(Fields<ModelRenderer>& fields);

    const Color& color() const { return _color; }
    void SetColor(const Color& color) { _color = color; }

    Bounds bounds() const override;
    Bounds looseBounds() const override;
    void Draw(DrawList& list) const override;

private:
    /// Calls `visit` with each part and its matrix in the world, once for each of its copies.
    template <class Visitor>
    void ForEachCopy(const Visitor& visit) const;
    void OnShow() override;

    std::vector<Part> _parts;
    Color _color;
    Color _accent;
    bool _castsShadow = true;
    float _radius = 0.f;  ///< Of a sphere about the object's origin that holds every part.
};

}  // namespace Platform
