#include "platform/render/DrawList.h"

#include <algorithm>
#include <tuple>

#include "platform/render/Mesh.h"
#include "platform/render/private/ShapeGeometry.h"

namespace Platform {
namespace {

constexpr float kShadowReach = 25.f;    ///< Half the side of the square that the shadow map covers, in world units.
constexpr float kShadowLead = 16.f;     ///< How far ahead of the eye the middle of that square lies.
constexpr float kShadowDepth = 120.f;   ///< Along the sun's rays.
constexpr float kSmallestSeen = 1.6f;   ///< A solid whose radius covers fewer pixels is left out.
constexpr float kSmallestCaster = 4.f;  ///< The same, in texels of the shadow map.
constexpr float kBackdropRadius = 12.f;
constexpr double kPatternPeriod = 48.;  ///< Every pattern repeats after this many cells.

/// Moves in whole texels, so that the edges of shadows keep still while the camera moves.
Viewpoint SunView(const Viewpoint& view, const Atmosphere& atmosphere) {
    constexpr float kTexel = 2.f * kShadowReach / DrawList::kShadowMapSize;
    const Quaternion rotation = LookRotation(-atmosphere.towardsSun());
    const Vector3 focus = Inverse(rotation) * (view.position() + view.rotation() * kForward * kShadowLead);
    const Vector3 eye{std::round(focus.x / kTexel) * kTexel, std::round(focus.y / kTexel) * kTexel,
                      focus.z - kShadowDepth / 2.f};
    const Lens lens{.isOrthographic = true, .orthographicSize = kShadowReach, .nearClip = 0.f, .farClip = kShadowDepth};
    return {rotation * eye, rotation, lens, Vector2{DrawList::kShadowMapSize}};
}

Vector3 SizeOf(const Matrix& matrix) {
    return {Length(Vector3{matrix[0]}), Length(Vector3{matrix[1]}), Length(Vector3{matrix[2]})};
}

}  // namespace

void DrawList::Begin(const Viewpoint& view, const Atmosphere& atmosphere, double time) {
    _view = view;
    _sunView = SunView(view, atmosphere);
    _atmosphere = atmosphere;
    _time = time;
    _instances.clear();
    _opaque.clear();
    _seeThrough.clear();
    _shadowCasters.clear();
    _spots.clear();
    _flats.Clear();
}

void DrawList::Reserve(size_t solids) {
    _instances.reserve(solids);
    _opaque.reserve(solids);
    _seeThrough.reserve(solids);
    _shadowCasters.reserve(solids);
    _spots.reserve(solids);
}

bool DrawList::IsInSight(const Vector3& center, float radius) const {
    return _view.Sees(center, radius) && Distance(center, _view.position()) - radius < _atmosphere.fogEnd;
}

bool DrawList::ShadesSight(const Vector3& center, float radius) const {
    if (!_sunView.Sees(center, radius)) {
        return false;
    }
    // The shadow runs down the sun's rays to the far side of the shadow map, and shows only on what is in sight:
    // inside the view, and nearer than the end of the fog.
    const Vector3 rays = _sunView.rotation() * kForward;
    const Vector3 end = center + rays * std::max(kShadowDepth - Dot(center - _sunView.position(), rays), 0.f);
    const Vector3 ahead = _view.rotation() * kForward;
    const float beyondFog = _atmosphere.fogEnd + radius;
    if (Dot(center - _view.position(), ahead) > beyondFog && Dot(end - _view.position(), ahead) > beyondFog) {
        return false;
    }
    return _view.SeesSweep(center, end, radius);
}

bool DrawList::MayShow(const Vector3& center, float radius) const {
    return IsInSight(center, radius) || ShadesSight(center, radius);
}

void DrawList::AddShape(Solid shape, const Matrix& toWorld, float bevel, const Surface& surface, bool castsShadow) {
    const Vector3 size = SizeOf(toWorld);
    Add({.shape = shape}, toWorld, Length(size) / 2.f, FitBevel(shape, size, bevel), surface, castsShadow);
}

void DrawList::AddMesh(const Mesh& mesh, const Matrix& toWorld, const Surface& surface, bool castsShadow) {
    const Bounds bounds = mesh.bounds();
    const float radius = Length(bounds.center() * SizeOf(toWorld)) + Length(bounds.extents() * SizeOf(toWorld));
    Add({.mesh = &mesh}, toWorld, radius, 0.f, surface, castsShadow);
}

void DrawList::Add(Item item, const Matrix& toWorld, float radius, float bevel, const Surface& surface,
                   bool castsShadow) {
    constexpr float kRoundShare = 0.6f;  // The radius of a round shape, as a share of its cube's.
    const Vector3 position{toWorld[3]};
    const float distance = Distance(position, _view.position());
    const float pixels = _view.PixelsPerUnit(std::max(distance - radius, distance / 4.f));
    const float texels = _sunView.PixelsPerUnit(0.f);
    const bool isOpaque = surface.color.a >= 1.f;
    const bool shows = surface.color.a > 0.f && radius * pixels > kSmallestSeen && IsInSight(position, radius);
    const bool shades = castsShadow && isOpaque && radius * texels > kSmallestCaster && ShadesSight(position, radius);
    const Vector3 size = SizeOf(toWorld);
    if ((!shows && !shades) || size.x * size.y * size.z <= 0.f) {
        return;
    }

    item.instance = static_cast<int>(_instances.size());
    item.distance = distance;
    item.isBackdrop = radius > kBackdropRadius;
    if (shows) {
        // Sharing a level of detail puts a floor and the lava over it in one batch, in their true order.
        item.detail = std::max(item.isBackdrop ? kBackdropDetail : 0,
                               DetailFor(item.shape, radius * kRoundShare * pixels, bevel * pixels));
        (isOpaque ? _opaque : _seeThrough).push_back(item);
    }
    if (shades) {
        item.detail =
            std::max(kShadowDetail, DetailFor(item.shape, radius * kRoundShare * texels / 2.f, bevel * texels / 3.f));
        _shadowCasters.push_back(item);
    }

    const float cellsPerUnit = 1.f / surface.patternSize;
    const auto drift = [&](float speed) {
        return speed == 0.f ? 0.f : static_cast<float>(std::fmod(_time * speed * cellsPerUnit, kPatternPeriod));
    };
    Instance& instance = _instances.emplace_back(Instance{
        .position = position,
        .bevel = bevel,
        .color = surface.color,
        .patternColor = surface.patternColor,
        .pattern = {static_cast<float>(surface.pattern), cellsPerUnit, drift(surface.scroll.x),
                    drift(surface.scroll.y)},
        .finish = {surface.glow, std::max(surface.glow, surface.patternGlow), surface.gloss},
    });
    for (int axis = 0; axis < 3; ++axis) {
        instance.axes[axis] = {Vector3{toWorld[axis]} / size[axis], size[axis]};
    }
    // A mirrored solid would be drawn inside out. Every built-in shape is its own mirror image across x.
    if (!item.mesh && Dot(Cross(Vector3{toWorld[0]}, Vector3{toWorld[1]}), Vector3{toWorld[2]}) < 0.f) {
        instance.axes[0] *= Vector4{-1.f, -1.f, -1.f, 1.f};
    }
}

void DrawList::AddSpot(const Vector3& position, const Vector3& normal, float radius, float opacity) {
    if (IsInSight(position, radius)) {
        const float visibility = Visibility(Distance(position, _view.position()));
        _spots.push_back({Compose(position, LookRotation(-normal, Perpendicular(normal)), Vector3{1.f}), radius,
                          opacity * visibility});
    }
}

void DrawList::Finish() {
    // Finer shapes are the nearer ones, and whatever is drawn first spares the pixels behind it.
    const auto byBatch = [](const Item& item) {
        return std::tuple(item.isBackdrop, item.mesh != nullptr, -item.detail, item.shape, item.distance);
    };
    std::ranges::sort(_opaque, {}, byBatch);
    std::ranges::sort(_shadowCasters, {}, byBatch);
    std::ranges::sort(_seeThrough, {}, [](const Item& item) { return std::tuple(-item.distance, item.instance); });
}

}  // namespace Platform
