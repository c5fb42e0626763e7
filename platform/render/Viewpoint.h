#pragma once

#include <algorithm>
#include <array>

#include "platform/math/Matrix.h"

namespace Platform {

template <class T>
class Fields;

struct Lens {
    static void Describe(Fields<Lens>& fields);

    /// A picture narrower than this, width over height, shows what one of this shape would across its middle band,
    /// and more above and below it, so that a portrait window loses nothing at the sides. The screens are laid out in
    /// the same band.
    static constexpr float kNarrowestAspect = 4.f / 3.f;

    bool isOrthographic = false;
    float fieldOfView = 60.f;      ///< Degrees from the bottom of the picture to its top, or of its middle band.
    float orthographicSize = 5.f;  ///< Half the picture's height, or of its middle band, in world units.
    float nearClip = 0.2f;
    float farClip = 500.f;

    /// Half the height of a picture of that shape, width over height, at that distance from the eye, in world units.
    float HalfHeightAt(float distance, float aspect) const;
};

/// Where a picture is taken from, and what follows from that: what is in sight, and how large it appears.
class Viewpoint {
public:
    Viewpoint() = default;
    Viewpoint(const Vector3& position, const Quaternion& rotation, const Lens& lens, const Vector2& pixels);

    const Vector3& position() const { return _position; }
    const Quaternion& rotation() const { return _rotation; }
    const Lens& lens() const { return _lens; }
    const Vector2& pixels() const { return _pixels; }
    const Matrix& toClipSpace() const { return _toClipSpace; }

    /// Whether any of the sphere may be in the picture.
    bool Sees(const Vector3& center, float radius) const {
        for (const Vector4& plane : _planes) {
            if (Dot(Vector3{plane}, center) + plane.w < -radius) {
                return false;
            }
        }
        return true;
    }

    /// Whether any of what the sphere sweeps through on its way from `from` to `to` may be in the picture. It may
    /// answer true for a sweep that passes just outside a corner.
    bool SeesSweep(const Vector3& from, const Vector3& to, float radius) const {
        for (const Vector4& plane : _planes) {
            const Vector3 normal{plane};
            if (std::max(Dot(normal, from), Dot(normal, to)) + plane.w < -radius) {
                return false;
            }
        }
        return true;
    }

    /// How many pixels a world unit covers at that distance from the eye.
    float PixelsPerUnit(float distance) const {
        return _lens.isOrthographic ? _zoom : _zoom / (distance > _lens.nearClip ? distance : _lens.nearClip);
    }

private:
    Vector3 _position;
    Quaternion _rotation;
    Lens _lens;
    Vector2 _pixels;
    Matrix _toClipSpace;
    std::array<Vector4, 6> _planes;  ///< Facing inwards.
    float _zoom = 1.f;
};

}  // namespace Platform
