#include "platform/camera/DrawnSolids.h"

#include <algorithm>
#include <glm/matrix.hpp>

#include "platform/core/Clock.h"
#include "platform/render/Environment.h"
#include "platform/render/Mesh.h"
#include "platform/render/Renderer.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

/// Between two looks along a segment, in the unit cube of a shape: a thirtieth of its side. Only a segment that grazes
/// a curved shape's edge more shallowly than that can pass for a miss.
constexpr float kLook = 1.f / 32.f;
/// Halvings of the step in which a segment goes into a shape: enough to place the entry within a thousandth of it.
constexpr int kRefinements = 10;

bool IsUnder(const Renderer& renderer, const Transform* top) {
    for (Ref<Transform> at = renderer.transform(); top && at; at = at->parent()) {
        if (at == top) {
            return true;
        }
    }
    return false;
}

/// Cuts the segment down to where it runs through the cube of side 1 about the origin. False when it misses it.
bool ClipToCube(const Vector3& from, const Vector3& way, float& enter, float& leave) {
    enter = 0.f;
    leave = 1.f;
    for (int axis = 0; axis < 3; ++axis) {
        if (std::abs(way[axis]) < 1e-9f) {
            if (std::abs(from[axis]) > 0.5f) {
                return false;
            }
            continue;
        }
        const float a = (-0.5f - from[axis]) / way[axis];
        const float b = (0.5f - from[axis]) / way[axis];
        enter = std::max(enter, std::min(a, b));
        leave = std::min(leave, std::max(a, b));
    }
    return enter <= leave;
}

/// Where the segment crosses the triangle, as a share of the way, or a negative number where it does not.
float Crossing(const Vector3& from, const Vector3& way, const Vector3& a, const Vector3& b, const Vector3& c) {
    const Vector3 ab = b - a;
    const Vector3 ac = c - a;
    const Vector3 p = Cross(way, ac);
    const float determinant = Dot(ab, p);
    if (std::abs(determinant) < 1e-12f) {
        return -1.f;
    }
    const Vector3 s = from - a;
    const float u = Dot(s, p) / determinant;
    const Vector3 q = Cross(s, ab);
    const float v = Dot(way, q) / determinant;
    if (u < 0.f || v < 0.f || u + v > 1.f) {
        return -1.f;
    }
    return Dot(ac, q) / determinant;
}

/// Counting the faces that a ray from the point crosses: an odd number from inside a closed mesh.
bool MeshHolds(const Mesh& mesh, const Vector3& point) {
    constexpr float kFar = 1e6f;
    int crossings = 0;
    for (size_t index = 0; index + 2 < mesh.triangles.size(); index += 3) {
        const float t = Crossing(point, {kFar, 0.f, 0.f}, mesh.vertices[mesh.triangles[index]],
                                 mesh.vertices[mesh.triangles[index + 1]], mesh.vertices[mesh.triangles[index + 2]]);
        crossings += t >= 0.f && t <= 1.f ? 1 : 0;
    }
    return crossings % 2 == 1;
}

std::optional<float> MeshEntry(const Mesh& mesh, const Vector3& from, const Vector3& to) {
    std::optional<float> first;
    for (size_t index = 0; index + 2 < mesh.triangles.size(); index += 3) {
        const float t = Crossing(from, to - from, mesh.vertices[mesh.triangles[index]],
                                 mesh.vertices[mesh.triangles[index + 1]], mesh.vertices[mesh.triangles[index + 2]]);
        if (t >= 0.f && t <= 1.f && t < first.value_or(2.f)) {
            first = t;
        }
    }
    return first;
}

}  // namespace

DrawnSolids::DrawnSolids() {
    // More than the busiest part of any level holds around a camera, so that gathering each frame takes no memory.
    constexpr size_t kRoom = 512;
    _list.Reserve(kRoom);
    _solids.reserve(kRoom);
    _apart.reserve(kRoom / 8);
    _firstInstances.reserve(kRoom);
}

void DrawnSolids::Gather(const Viewpoint& view, const Bounds& region, const Transform* apart) {
    _list.Begin(view, Environment::At(view.position().y), Clock::time());
    _apart.clear();
    _firstInstances.clear();
    const auto ask = [this](const Renderer& renderer) {
        _firstInstances.emplace_back(static_cast<int>(_list.instances().size()), &renderer);
        renderer.Draw(_list);
    };
    for (const Renderer* renderer : Renderer::all()) {
        if (!renderer->isFlat() && renderer->looseBounds().Overlaps(region)) {
            if (IsUnder(*renderer, apart)) {
                _apart.push_back(renderer);
            } else {
                ask(*renderer);
            }
        }
    }
    // Those kept apart are the last instances.
    const int firstApart = static_cast<int>(_list.instances().size());
    for (const Renderer* renderer : _apart) {
        ask(*renderer);
    }

    _solids.clear();
    for (const std::vector<DrawList::Item>* items : {&_list.opaque(), &_list.seeThrough()}) {
        for (const DrawList::Item& item : *items) {
            const DrawList::Instance& instance = _list.instances()[static_cast<size_t>(item.instance)];
            const Vector3 size{instance.axes[0].w, instance.axes[1].w, instance.axes[2].w};
            const Matrix toWorld{instance.axes[0] * Vector4{size.x, size.x, size.x, 0.f},
                                 instance.axes[1] * Vector4{size.y, size.y, size.y, 0.f},
                                 instance.axes[2] * Vector4{size.z, size.z, size.z, 0.f},
                                 Vector4{instance.position, 1.f}};
            const auto shownBy = std::ranges::upper_bound(_firstInstances, item.instance, {},
                                                          [](const auto& first) { return first.first; });
            _solids.push_back({.shape = item.shape,
                               .mesh = item.mesh,
                               .renderer = std::prev(shownBy)->second,
                               .opacity = instance.color.a,
                               .isApart = item.instance >= firstApart,
                               .position = instance.position,
                               .size = size,
                               .thinnest = std::min({size.x, size.y, size.z}),
                               .toLocal = glm::inverse(toWorld)});
        }
    }
}

std::optional<float> DrawnSolids::FirstEntry(const Vector3& from, const Vector3& to, float opacity, float thinnest,
                                             bool (*counts)(const Renderer&)) const {
    std::optional<float> first;
    for (const Gathered& solid : _solids) {
        if (solid.opacity < opacity || solid.thinnest < thinnest || !MayEnter(solid, from)) {
            continue;
        }
        const std::optional<float> entry = FirstEntry(solid, from, to);
        if (entry && *entry < first.value_or(2.f) && (!counts || counts(*solid.renderer))) {
            first = entry;
        }
    }
    return first;
}

void DrawnSolids::AddEntered(const Vector3& from, const Vector3& to, std::vector<const Renderer*>& found,
                             float thickest) const {
    for (const Gathered& solid : _solids) {
        if (solid.thinnest < thickest && MayEnter(solid, from) && FirstEntry(solid, from, to)) {
            found.push_back(solid.renderer);
        }
    }
}

bool DrawnSolids::Holds(const Vector3& point, float opacity) const {
    return std::ranges::any_of(_solids, [&](const Gathered& solid) {
        return solid.opacity >= opacity && Holds(solid, MultiplyPoint(solid.toLocal, point));
    });
}

void DrawnSolids::AddHolding(const Vector3& point, std::vector<const Renderer*>& found) const {
    for (const Gathered& solid : _solids) {
        if (!solid.isApart && Holds(solid, MultiplyPoint(solid.toLocal, point))) {
            found.push_back(solid.renderer);
        }
    }
}

void DrawnSolids::AddNear(const Vector3& point, float reach, float thickest,
                          std::vector<const Renderer*>& found) const {
    for (const Gathered& solid : _solids) {
        const Vector3 local = MultiplyPoint(solid.toLocal, point);
        const Vector3 room = Vector3{0.5f} + Vector3{reach} / solid.size;
        if (!solid.isApart && solid.thinnest < thickest && std::abs(local.x) <= room.x && std::abs(local.y) <= room.y &&
            std::abs(local.z) <= room.z) {
            found.push_back(solid.renderer);
        }
    }
}

// Each shape as the renderer builds it, without the bevels, which round off no more than a corner.
bool DrawnSolids::Holds(const Gathered& solid, const Vector3& p) {
    if (solid.mesh) {
        return MeshHolds(*solid.mesh, p);
    }
    if (std::abs(p.x) > 0.5f || std::abs(p.y) > 0.5f || std::abs(p.z) > 0.5f) {
        return false;
    }
    const float across = p.x * p.x + p.z * p.z;  // Against 0.25 at the rim.
    switch (solid.shape) {
        case Solid::Box:
            return true;
        case Solid::Sphere:
            return across + p.y * p.y <= 0.25f;
        case Solid::Cylinder:
            return across <= 0.25f;
        case Solid::Cone:
            return std::sqrt(across) <= (0.5f - p.y) / 2.f;
        case Solid::Wedge:
            return p.y <= p.z;
        case Solid::Dome:
            return across + 0.25f * (p.y + 0.5f) * (p.y + 0.5f) <= 0.25f;
        case Solid::Capsule: {
            // Its ends are half as deep as the thinnest side is wide, in the world.
            const float end = std::min({solid.size.x, solid.size.y, solid.size.z}) / 2.f / solid.size.y;
            const float intoEnd = std::max(0.f, std::abs(p.y) - (0.5f - end)) / end;
            return across + 0.25f * intoEnd * intoEnd <= 0.25f;
        }
        case Solid::Torus: {
            // A tube as thick as the thinnest side, whose outside runs round the rim, in world units.
            const float tube = std::min({solid.size.x, solid.size.y, solid.size.z}) / 2.f;
            const Vector2 out = across > 1e-12f ? Vector2{p.x, p.z} / std::sqrt(across) : Vector2{1.f, 0.f};
            const float rim = Length(out * Vector2{solid.size.x, solid.size.z}) / 2.f;
            const float fromAxis = Length(Vector2{p.x * solid.size.x, p.z * solid.size.z});
            const float height = p.y * solid.size.y;
            return (fromAxis - (rim - tube)) * (fromAxis - (rim - tube)) + height * height <= tube * tube;
        }
    }
    return false;
}

std::optional<float> DrawnSolids::FirstEntry(const Gathered& solid, const Vector3& from, const Vector3& to) {
    const Vector3 start = MultiplyPoint(solid.toLocal, from);
    const Vector3 way = MultiplyPoint(solid.toLocal, to) - start;
    if (solid.mesh) {
        return MeshEntry(*solid.mesh, start, start + way);
    }
    float enter = 0.f;
    float leave = 1.f;
    if (!ClipToCube(start, way, enter, leave)) {
        return std::nullopt;
    }
    if (solid.shape == Solid::Box || Holds(solid, start + way * enter)) {
        return enter;
    }
    // The shape may be entered anywhere in the cube: look along it, then narrow down the step in which it goes in.
    const int looks = std::clamp(static_cast<int>(std::ceil(Length(way) * (leave - enter) / kLook)), 1, 64);
    float outside = enter;
    for (int look = 1; look <= looks; ++look) {
        float inside = Lerp(enter, leave, static_cast<float>(look) / static_cast<float>(looks));
        if (!Holds(solid, start + way * inside)) {
            outside = inside;
            continue;
        }
        for (int halving = 0; halving < kRefinements; ++halving) {
            const float middle = (outside + inside) / 2.f;
            (Holds(solid, start + way * middle) ? inside : outside) = middle;
        }
        return inside;
    }
    return std::nullopt;
}

}  // namespace Platform
