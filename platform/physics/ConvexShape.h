#pragma once

// Convex shapes placed in the world, and the exact questions a character asks of them: how far is this capsule, when
// does it touch, where does this ray enter. The answers are closed-form and the shapes have no rounding margin, so a
// floor of touching boxes is as flat as one box.

#include <array>
#include <optional>
#include <span>
#include <vector>

#include "platform/math/Bounds.h"
#include "platform/math/Rotation.h"

namespace Platform {

/// Everything within `radius` of the segment from `a` to `b`. With `a` equal to `b`, a sphere.
struct Capsule {
    Vector3 a;
    Vector3 b;
    float radius = 0.f;

    Capsule Moved(const Vector3& offset) const { return {a + offset, b + offset, radius}; }
    Capsule Grown(float amount) const { return {a, b, radius + amount}; }
    Bounds bounds() const;

    /// Encloses the capsule all along a motion.
    Bounds SweptBounds(const Vector3& motion) const;
};

/// How a capsule lies to a shape.
struct Separation {
    float distance = 0.f;  ///< Between the surfaces; below 0 they overlap by that much.
    Vector3 normal;        ///< The way out of the shape, towards the capsule.
    Vector3 point;         ///< On the shape.
};

/// Where something that moves first touches a shape.
struct Impact {
    float fraction = 0.f;  ///< Of the motion, from 0 to 1.
    Vector3 normal;
    Vector3 point;
};

class ConvexShape {
public:
    enum class Kind { Round, Box, Hull };

    static ConvexShape Round(const Capsule& capsule);
    static ConvexShape Box(const Vector3& extents);

    /// The smallest convex solid around `points`, which must not all lie in one plane.
    static ConvexShape Hull(std::span<const Vector3> points);

    /// Puts the origin of the frame in which the shape was described.
    void Place(const Vector3& position, const Quaternion& rotation);

    Kind kind() const { return _kind; }
    const Bounds& bounds() const { return _bounds; }
    const Vector3& position() const { return _position; }
    const Quaternion& rotation() const { return _rotation; }

    /// Around the shape in its own frame.
    const Bounds& localBounds() const { return _localBounds; }

    /// A round shape in its own frame.
    const Capsule& round() const { return _round; }

    /// A hull's corners, in its own frame.
    std::span<const Vector3> corners() const { return _corners; }

    /// A round shape as it is; for the others, the largest capsule that fits their box.
    Capsule AsCapsule() const;

    Separation SeparationFrom(const Capsule& capsule) const;

    /// No motion is too long. A capsule that overlaps already is stopped at once, unless it is on its way out.
    std::optional<Impact> Sweep(const Capsule& capsule, const Vector3& motion) const;

    /// A ray that starts inside the shape does not hit it.
    std::optional<Impact> Raycast(const Vector3& origin, const Vector3& motion) const;

    /// On an edge or a corner a contact's normal belongs to none of the faces that meet there. This gives the normal
    /// of the one that faces `up` the most: the surface one would stand on.
    Vector3 SurfaceNormal(const Vector3& point, const Vector3& contactNormal, const Vector3& up) const;

private:
    struct Face {
        Vector3 normal;
        float offset = 0.f;

        float HeightOf(const Vector3& point) const { return Dot(normal, point) - offset; }
    };

    struct Edge {
        Vector3 a;
        Vector3 b;
    };

    /// The part of a segment that lies inside a solid, and the face through which it enters; none if it starts inside.
    struct Crossing {
        float enter = 0.f;
        const Face* face = nullptr;
    };

    std::span<const Face> faces() const;
    Vector3 ToLocal(const Vector3& point) const;
    Vector3 DirectionToLocal(const Vector3& direction) const;
    Vector3 DirectionToWorld(const Vector3& direction) const;

    // These take a segment in the shape's own frame.
    Separation RoundToSegment(const Vector3& a, const Vector3& b) const;
    Separation BoxToSegment(const Vector3& a, const Vector3& b) const;
    Separation HullToSegment(const Vector3& a, const Vector3& b) const;
    Separation NearestFaceToSegment(const Vector3& a, const Vector3& b) const;
    std::optional<Crossing> CrossingOf(const Vector3& a, const Vector3& b) const;

    Kind _kind = Kind::Round;
    Bounds _bounds;
    Vector3 _position;
    std::array<Vector3, 3> _axes{kRight, kUp, kForward};
    Bounds _localBounds;
    Quaternion _rotation;
    Capsule _round;
    std::array<Face, 6> _boxFaces;
    std::vector<Face> _hullFaces;
    std::vector<Edge> _edges;
    std::vector<Vector3> _corners;
};

}  // namespace Platform
