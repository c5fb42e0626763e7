#pragma once

#include <vector>

#include "platform/render/Atmosphere.h"
#include "platform/render/Overlay.h"
#include "platform/render/Solid.h"
#include "platform/render/Surface.h"
#include "platform/render/Viewpoint.h"

namespace Platform {

struct Mesh;

/// Everything in the world that one picture shows. Renderers add to it; it drops what is out of sight and picks a
/// level of detail for the rest. Filling it needs no graphics context.
class DrawList {
public:
    /// About twenty texels a unit. Half as many again looks the same in pictures of the modes, and makes a busy view
    /// a twentieth slower.
    static constexpr int kShadowMapSize = 1024;

    /// One solid, as the shaders read it.
    struct Instance {
        Vector4 axes[3];  ///< Each a direction of length 1, and the solid's size along it.
        Vector3 position;
        float bevel = 0.f;
        Color color;
        Color patternColor;
        Vector4 pattern;  ///< Its kind, its cells per world unit, and how far it has drifted (two values).
        Vector3 finish;   ///< Glow, the pattern's glow, and gloss.
    };

    struct Item {
        int instance = 0;
        float distance = 0.f;        ///< From the eye.
        const Mesh* mesh = nullptr;  ///< When null, the solid is a built-in shape.
        Solid shape = Solid::Box;
        int detail = 0;
        bool isBackdrop = false;  ///< So large that most other solids stand in front of it.
    };

    struct Spot {
        Matrix toWorld;  ///< Of a disc in the xy plane whose -z side is up.
        float radius = 0.f;
        float opacity = 0.f;
    };

    /// Empties the list for a new picture. `time` moves patterns and clouds.
    void Begin(const Viewpoint& view, const Atmosphere& atmosphere, double time);

    /// Whether anything within the sphere could show or cast a shadow that shows.
    bool MayShow(const Vector3& center, float radius) const;

    /// `toWorld` places the shape's unit cube, and `bevel` is in world units.
    void AddShape(Solid shape, const Matrix& toWorld, float bevel, const Surface& surface, bool castsShadow);
    /// The mesh must last until the picture is drawn.
    void AddMesh(const Mesh& mesh, const Matrix& toWorld, const Surface& surface, bool castsShadow);
    /// A soft dark disc that shows only where there is ground under it.
    void AddSpot(const Vector3& position, const Vector3& normal, float radius, float opacity);

    /// Sprites, text and ribbons in the world. They are drawn after the solids, in the order added.
    Overlay& flats() { return _flats; }
    const Overlay& flats() const { return _flats; }
    /// How much of something that far from the eye shows through the fog, from 1 to 0.
    float Visibility(float distance) const { return InverseLerp(_atmosphere.fogEnd, _atmosphere.fogStart, distance); }

    /// Groups the solids by shape and orders them for drawing.
    void Finish();

    /// Room for that many solids, so that a list kept from frame to frame takes no memory while it stays under it.
    void Reserve(size_t solids);

    const Viewpoint& view() const { return _view; }
    const Viewpoint& sunView() const { return _sunView; }
    const Atmosphere& atmosphere() const { return _atmosphere; }
    double time() const { return _time; }
    const std::vector<Instance>& instances() const { return _instances; }
    const std::vector<Item>& opaque() const { return _opaque; }
    const std::vector<Item>& seeThrough() const { return _seeThrough; }
    const std::vector<Item>& shadowCasters() const { return _shadowCasters; }
    const std::vector<Spot>& spots() const { return _spots; }

private:
    bool IsInSight(const Vector3& center, float radius) const;
    /// Whether a shadow that the sphere casts may fall on anything in sight.
    bool ShadesSight(const Vector3& center, float radius) const;
    void Add(Item item, const Matrix& toWorld, float radius, float bevel, const Surface& surface, bool castsShadow);

    Viewpoint _view;
    Viewpoint _sunView;
    Atmosphere _atmosphere;
    double _time = 0.;
    std::vector<Instance> _instances;
    std::vector<Item> _opaque;
    std::vector<Item> _seeThrough;
    std::vector<Item> _shadowCasters;
    std::vector<Spot> _spots;
    Overlay _flats;
};

}  // namespace Platform
