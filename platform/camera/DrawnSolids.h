#pragma once

// The solids that a picture would show, as shapes in the world: which of them stands between the eye and a point, and
// whether the eye stands inside one. It asks the renderers as drawing does, so that a solid counts whether it has a
// collider or not, one too small or too far to show does not, and a see-through one is told from an opaque one. It
// needs no graphics context and changes nothing.
//
//     DrawnSolids solids;
//     solids.Gather(camera->ViewOn(Screen::size()), Bounds::Around(head, Vector3{10.f}), character->transform().get());
//     const bool isHidden = solids.Hides(camera->transform()->position(), head);
//
// The solids of what the camera shows are kept apart: they hide nothing, since they are what is looked at, but a
// camera can still stand inside one.
//
// Ask it before anything in the world moves again: it keeps what it gathered until the next `Gather`, and a run-time
// mesh by reference.

#include <limits>
#include <optional>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/render/DrawList.h"

namespace Platform {

class Renderer;
class Transform;

class DrawnSolids {
public:
    /// A solid at least this opaque reads as a wall, which a camera must not stand in. The see-through walls of the
    /// levels are more opaque than this; glows, auras and beams are less.
    static constexpr float kWallOpacity = 0.5f;

    DrawnSolids();

    /// Asks each renderer whose bounds meet `region`. Those on `apart` and under it are kept apart.
    void Gather(const Viewpoint& view, const Bounds& region, const Transform* apart = nullptr);

    /// Whether an opaque solid stands between the two points.
    bool Hides(const Vector3& from, const Vector3& to) const { return FirstEntry(from, to, 1.f).has_value(); }

    /// The share of the way from `from` to `to` at which it first goes into a solid at least `opacity` opaque and
    /// `thinnest` thick along each of its sides, not kept apart, and shown by a renderer for which `counts` holds when
    /// it is given. A solid that holds `from` does not count, as its faces turn away from an eye there and are not
    /// drawn.
    std::optional<float> FirstEntry(const Vector3& from, const Vector3& to, float opacity, float thinnest = 0.f,
                                    bool (*counts)(const Renderer&) = nullptr) const;

    /// Adds to `found` each renderer that shows a solid that the way from `from` to `to` goes into, counted as
    /// `FirstEntry` counts them, however opaque, and thinner than `thickest` along one of its sides at least. A
    /// renderer may be added more than once.
    void AddEntered(const Vector3& from, const Vector3& to, std::vector<const Renderer*>& found,
                    float thickest = std::numeric_limits<float>::infinity()) const;

    /// Whether the point lies inside a solid at least `opacity` opaque, whether kept apart or not.
    bool Holds(const Vector3& point, float opacity = kWallOpacity) const;

    /// Adds to `found` each renderer that shows a solid, not kept apart, that holds the point, however opaque.
    void AddHolding(const Vector3& point, std::vector<const Renderer*>& found) const;

    /// Adds to `found` each renderer that shows a solid, not kept apart, thinner than `thickest` along one of its
    /// sides, and within `reach` of the point along each of its own axes.
    void AddNear(const Vector3& point, float reach, float thickest, std::vector<const Renderer*>& found) const;

private:
    struct Gathered {
        Solid shape = Solid::Box;
        const Mesh* mesh = nullptr;
        const Renderer* renderer = nullptr;
        float opacity = 1.f;
        bool isApart = false;
        Vector3 position;
        Vector3 size;  ///< In world units, along each of its own axes.
        float thinnest = 0.f;
        Matrix toLocal;  ///< Into the unit cube of a shape, or the frame of a mesh.
    };

    static bool Holds(const Gathered& solid, const Vector3& local);
    static std::optional<float> FirstEntry(const Gathered& solid, const Vector3& from, const Vector3& to);
    /// Whether the way from `from` may go into it.
    static bool MayEnter(const Gathered& solid, const Vector3& from) {
        return !solid.isApart && !Holds(solid, MultiplyPoint(solid.toLocal, from));
    }

    DrawList _list;
    std::vector<Gathered> _solids;
    std::vector<const Renderer*> _apart;
    std::vector<std::pair<int, const Renderer*>> _firstInstances;  ///< Of each renderer asked, in order.
};

}  // namespace Platform
