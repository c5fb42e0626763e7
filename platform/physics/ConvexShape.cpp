/*
 * Measures how far a capsule is from a convex solid, and builds sweeps and raycasts on that.
 * Round, Box and Hull make a shape in its own frame; Place then sets its pose and world bounds. A
 * separation query brings the capsule's core segment into the local frame, measures by kind, takes
 * off the radius and turns the answer back. Sweep repeats this along the motion, while Raycast
 * clips against the faces of boxes and hulls. A negative distance means overlap, and normals point
 * from the shape toward the capsule.
 */
#include "platform/physics/ConvexShape.h"

#include <LinearMath/btConvexHullComputer.h>

#include <algorithm>
#include <limits>
#include <stdexcept>

namespace Platform {
namespace {

constexpr float kInfinity = std::numeric_limits<float>::infinity();

/// Nearer than this, two points give no direction that can be trusted.
constexpr float kCoincident = 1e-5f;

/// A sweep has arrived when this much is left; about what a float resolves a thousand units from the origin.
constexpr float kArrived = 1e-4f;

/// A point this near a face's plane lies on it.
constexpr float kOnFace = 1e-3f;

constexpr int kMaxSweepSteps = 24;

struct PointPair {
    Vector3 first;
    Vector3 second;
};

// Finds the nearest points of the two endless lines, with s along the first and t along the
// second, and clamps them to the segments. The second pass over s is needed because clamping t may
// have moved the best s. A segment shrunk to a point keeps a parameter of 0, which avoids dividing
// by its zero length.
PointPair NearestOnSegments(const Vector3& a1, const Vector3& b1, const Vector3& a2, const Vector3& b2) {
    const Vector3 along1 = b1 - a1;
    const Vector3 along2 = b2 - a2;
    const Vector3 between = a1 - a2;
    const float square1 = Dot(along1, along1);
    const float square2 = Dot(along2, along2);
    const float shared = Dot(along1, along2);
    const float start1 = Dot(along1, between);
    const float start2 = Dot(along2, between);
    // This is the product of the squared lengths times the squared sine of the angle between them,
    // so the test below treats segments within about a thousandth of a radian as parallel,
    // whatever their length.
    const float skew = square1 * square2 - shared * shared;

    // Parallel segments have no single nearest pair, and any start finds one of them.
    float s = skew > 1e-6f * square1 * square2 ? Clamp01((shared * start2 - start1 * square2) / skew) : 0.f;
    const float t = square2 > 0.f ? Clamp01((shared * s + start2) / square2) : 0.f;
    s = square1 > 0.f ? Clamp01((shared * t - start1) / square1) : 0.f;
    return {a1 + along1 * s, a2 + along2 * t};
}

Vector3 ClampToBox(const Vector3& point, const Vector3& extents) {
    return {Clamp(point.x, -extents.x, extents.x), Clamp(point.y, -extents.y, extents.y),
            Clamp(point.z, -extents.z, extents.z)};
}

/// The point of a segment nearest to a box. The squared distance along the segment is convex, and its slope is linear
/// between the places where the segment crosses a face's plane, so those places bracket the minimum exactly.
Vector3 NearestToBox(const Vector3& a, const Vector3& b, const Vector3& extents) {
    const Vector3 along = b - a;
    // Half the derivative of the squared distance: negative while going on toward b still brings
    // the point nearer to the box, and 0 inside it.
    const auto slopeAt = [&](float t) {
        const Vector3 point = a + along * t;
        return Dot(point - ClampToBox(point, extents), along);
    };

    float low = 0.f;
    float lowSlope = slopeAt(low);
    // The slope cannot fall again further on, so a is already a nearest point. This also covers a
    // segment that starts inside the box.
    if (lowSlope >= 0.f) {
        return a;
    }
    float high = 1.f;
    float highSlope = slopeAt(high);
    if (highSlope <= 0.f) {
        return b;
    }
    for (int axis = 0; axis < 3; ++axis) {
        if (along[axis] == 0.f) {
            continue;
        }
        // Each crossing inside the bracket replaces the end whose slope has the same sign, until
        // no plane is left between the two and the slope there is a straight line.
        for (const float plane : {-extents[axis], extents[axis]}) {
            const float t = (plane - a[axis]) / along[axis];
            if (t > low && t < high) {
                const float slope = slopeAt(t);
                (slope < 0.f ? low : high) = t;
                (slope < 0.f ? lowSlope : highSlope) = slope;
            }
        }
    }
    // Finds where that line reaches zero: slopes of -3 at 0 and 1 at 1 give 0.75. The low slope is
    // below zero and the high one is not, so the divisor cannot be zero.
    return a + along * (low + (high - low) * lowSlope / (lowSlope - highSlope));
}

}  // namespace

Bounds Capsule::bounds() const {
    Bounds around = Bounds::Around(a, Vector3{radius});
    around.Enclose(Bounds::Around(b, Vector3{radius}));
    return around;
}

Bounds Capsule::SweptBounds(const Vector3& motion) const {
    Bounds around = bounds();
    around.Enclose({around.min + motion, around.max + motion});
    return around;
}

ConvexShape ConvexShape::Round(const Capsule& capsule) {
    ConvexShape shape;
    shape._round = capsule;
    shape._bounds = shape._localBounds = capsule.bounds();
    return shape;
}

ConvexShape ConvexShape::Box(const Vector3& extents) {
    ConvexShape shape;
    shape._kind = Kind::Box;
    shape._bounds = shape._localBounds = {-extents, extents};
    shape._boxFaces = {{{kUp, extents.y},
                        {-kUp, extents.y},
                        {kRight, extents.x},
                        {-kRight, extents.x},
                        {kForward, extents.z},
                        {-kForward, extents.z}}};
    return shape;
}

ConvexShape ConvexShape::Hull(std::span<const Vector3> points) {
    btConvexHullComputer hull;
    if (!points.empty()) {
        // The stride lets Bullet read the vectors in place, and the two zeros ask for no
        // shrinking. Empty input skips this and ends in the exception below, as it has no faces.
        hull.compute(&points.front().x, sizeof(Vector3), static_cast<int>(points.size()), 0.f, 0.f);
    }
    if (hull.faces.size() < 4) {
        throw std::invalid_argument("a convex shape needs four points or more that do not lie in one plane");
    }

    // Bullet rounds the corners to a grid; only the way they are joined is taken from it.
    ConvexShape shape;
    shape._kind = Kind::Hull;
    for (int index = 0; index < hull.vertices.size(); ++index) {
        shape._corners.push_back(points[static_cast<size_t>(hull.original_vertex_index[index])]);
    }
    const auto corner = [&](int index) { return shape._corners[static_cast<size_t>(index)]; };

    // Starts from a real corner, because a box at the origin would stretch the bounds of a hull
    // that lies away from it.
    shape._localBounds = {corner(0), corner(0)};
    for (const Vector3& point : shape._corners) {
        shape._localBounds.Enclose({point, point});
    }
    shape._bounds = shape._localBounds;

    for (int index = 0; index < hull.edges.size(); ++index) {
        const auto& edge = hull.edges[index];
        // Bullet keeps an edge once for each direction; this takes one of the two.
        if (edge.getSourceVertex() < edge.getTargetVertex()) {
            shape._edges.push_back({corner(edge.getSourceVertex()), corner(edge.getTargetVertex())});
        }
    }
    for (int index = 0; index < hull.faces.size(); ++index) {
        const auto* const first = &hull.edges[hull.faces[index]];
        const Vector3 origin = corner(first->getSourceVertex());
        // Sums a fan of triangles around the face's first corner. The cross products add up to a
        // vector along the normal, twice the face's area in length, so slivers hardly sway the
        // direction. The edge that returns to the first corner adds nothing.
        Vector3 area;
        for (const auto* edge = first->getNextEdgeOfFace(); edge != first; edge = edge->getNextEdgeOfFace()) {
            area += Cross(corner(edge->getSourceVertex()) - origin, corner(edge->getTargetVertex()) - origin);
        }
        // A face without area has no direction and is left out.
        if (const float length = Length(area); length > 0.f) {
            Face face{area / length, -kInfinity};
            for (const Vector3& point : shape._corners) {
                // Takes the furthest of all corners, not just the face's own, so that no corner is
                // above the plane even where the joined corners are not quite flat.
                face.offset = std::max(face.offset, Dot(face.normal, point));
            }
            shape._hullFaces.push_back(face);
        }
    }
    return shape;
}

void ConvexShape::Place(const Vector3& position, const Quaternion& rotation) {
    _position = position;
    _rotation = rotation;
    _axes = {rotation * kRight, rotation * kUp, rotation * kForward};
    if (_kind == Kind::Round) {
        _bounds = AsCapsule().bounds();
        return;
    }
    // A turned box reaches along a world axis by the sum of its half sizes, each weighted by its
    // own axis's share. Half sizes of 1 turned 45 degrees about the vertical reach 0.707 + 0.707 =
    // 1.414 along x. For a hull this encloses its local box, and may be looser than the hull
    // itself.
    const Vector3 extents = _localBounds.extents();
    Vector3 reach;
    for (int axis = 0; axis < 3; ++axis) {
        reach[axis] = std::abs(_axes[0][axis]) * extents.x + std::abs(_axes[1][axis]) * extents.y +
                      std::abs(_axes[2][axis]) * extents.z;
    }
    _bounds = Bounds::Around(_position + DirectionToWorld(_localBounds.center()), reach);
}

Capsule ConvexShape::AsCapsule() const {
    Capsule local = _round;
    // Other kinds become a capsule within their local bounds, along the longest axis and as thick
    // as the smallest one allows. Half sizes of 1, 3 and 2 give a radius of 1 and ends 2 above and
    // below the center; a cube gives a sphere.
    if (_kind != Kind::Round) {
        const Vector3 extents = _localBounds.extents();
        const int longest = extents.x >= std::max(extents.y, extents.z) ? 0 : (extents.y >= extents.z ? 1 : 2);
        const float radius = std::min({extents.x, extents.y, extents.z});
        Vector3 reach;
        reach[longest] = extents[longest] - radius;
        local = {_localBounds.center() - reach, _localBounds.center() + reach, radius};
    }
    return {_position + DirectionToWorld(local.a), _position + DirectionToWorld(local.b), local.radius};
}

Separation ConvexShape::SeparationFrom(const Capsule& capsule) const {
    const Vector3 a = ToLocal(capsule.a);
    const Vector3 b = ToLocal(capsule.b);
    const Separation local = _kind == Kind::Box     ? BoxToSegment(a, b)
                             : _kind == Kind::Round ? RoundToSegment(a, b)
                                                    : HullToSegment(a, b);
    // A core 0.8 away with a radius of 0.5 leaves 0.3, and one 0.3 away gives -0.2, an overlap.
    // The point stays on the shape's side.
    return {local.distance - capsule.radius, DirectionToWorld(local.normal), _position + DirectionToWorld(local.point)};
}

// The distance between two convex shapes is a convex function of the motion, so its tangent never overshoots the
// impact, and a tangent that stays above zero proves a miss.
std::optional<Impact> ConvexShape::Sweep(const Capsule& capsule, const Vector3& motion) const {
    float fraction = 0.f;
    for (int step = 1;; ++step) {
        const Separation apart = SeparationFrom(capsule.Moved(motion * fraction));
        // How much of the gap the whole motion would close if the normal stayed as it is here.
        const float closing = -Dot(motion, apart.normal);
        // Sliding along the surface or leaving it is no impact, even from an overlap, so a capsule
        // that has sunk in can still move out.
        if (closing <= kCoincident || apart.distance > closing * (1.f - fraction)) {
            return std::nullopt;
        }
        // A capsule that overlaps at the start and moves further in hits at fraction 0. When the
        // steps run out, the fraction reached so far is the answer, which errs on the early side.
        if (apart.distance <= kArrived || step == kMaxSweepSteps) {
            return Impact{fraction, apart.normal, apart.point};
        }
        // A gap of 2 with a closing of 10 moves the fraction on by 0.2. Against a flat face that
        // lands on it, and the next round reports the hit.
        fraction += apart.distance / closing;
    }
}

std::optional<Impact> ConvexShape::Raycast(const Vector3& origin, const Vector3& motion) const {
    if (_kind == Kind::Round) {
        const Capsule point{origin, origin, 0.f};
        // A ray from inside or on the surface hits nothing. Boxes and hulls do the same below,
        // where such a start enters through no face.
        return SeparationFrom(point).distance > 0.f ? Sweep(point, motion) : std::nullopt;
    }
    const Vector3 start = ToLocal(origin);
    const auto crossing = CrossingOf(start, start + DirectionToLocal(motion));
    if (!crossing || !crossing->face) {
        return std::nullopt;
    }
    // The fraction is the same in both frames, since placing a shape does not stretch it.
    return Impact{crossing->enter, DirectionToWorld(crossing->face->normal), origin + motion * crossing->enter};
}

// At an edge or corner the contact normal lies between those of the faces that meet there, and
// this chooses one real face instead. Of the faces that touch the point and look toward the
// contact, the one most in line with `up` wins, so the edge of a step counts as its flat top.
Vector3 ConvexShape::SurfaceNormal(const Vector3& point, const Vector3& contactNormal, const Vector3& up) const {
    const Vector3 localPoint = ToLocal(point);
    const Vector3 localNormal = DirectionToLocal(contactNormal);
    const Vector3 localUp = DirectionToLocal(up);
    const Face* best = nullptr;
    for (const Face& face : faces()) {
        const float facing = Dot(face.normal, localNormal);
        // Within about 0.8 degrees the contact is with the face itself, and `up` has no say.
        if (facing > 0.9999f) {
            return DirectionToWorld(face.normal);
        }
        const bool touched = facing > 0.f && face.HeightOf(localPoint) > -kOnFace;
        if (touched && (!best || Dot(face.normal, localUp) > Dot(best->normal, localUp))) {
            best = &face;
        }
    }
    return best ? DirectionToWorld(best->normal) : contactNormal;
}

std::span<const ConvexShape::Face> ConvexShape::faces() const {
    // A round shape gets the hull's list, which is empty for it, so loops over its faces do
    // nothing.
    return _kind == Kind::Box ? std::span<const Face>{_boxFaces} : std::span<const Face>{_hullFaces};
}

Vector3 ConvexShape::ToLocal(const Vector3& point) const {
    return DirectionToLocal(point - _position);
}

Vector3 ConvexShape::DirectionToLocal(const Vector3& direction) const {
    // The axes are at right angles and of unit length, so dot products undo the rotation without
    // an inverse.
    return {Dot(direction, _axes[0]), Dot(direction, _axes[1]), Dot(direction, _axes[2])};
}

Vector3 ConvexShape::DirectionToWorld(const Vector3& direction) const {
    return _axes[0] * direction.x + _axes[1] * direction.y + _axes[2] * direction.z;
}

Separation ConvexShape::RoundToSegment(const Vector3& a, const Vector3& b) const {
    const auto [core, other] = NearestOnSegments(_round.a, _round.b, a, b);
    const float distance = Distance(core, other);
    // Cores that meet give no direction, so the way out is sideways from the shape's segment, or
    // up for a sphere.
    const Vector3 normal = distance > kCoincident ? (other - core) / distance
                           : _round.a == _round.b ? kUp
                                                  : Perpendicular(_round.b - _round.a);
    return {distance - _round.radius, normal, core + normal * _round.radius};
}

Separation ConvexShape::BoxToSegment(const Vector3& a, const Vector3& b) const {
    // The local box is centered on the origin, so its upper corner doubles as its half sizes.
    const Vector3 nearest = NearestToBox(a, b, _localBounds.max);
    const Vector3 point = ClampToBox(nearest, _localBounds.max);
    const float distance = Distance(nearest, point);
    // Once the segment reaches the box the two points coincide, and the faces must supply
    // direction and depth.
    return distance > kCoincident ? Separation{distance, (nearest - point) / distance, point}
                                  : NearestFaceToSegment(a, b);
}

Separation ConvexShape::HullToSegment(const Vector3& a, const Vector3& b) const {
    const Separation overFace = NearestFaceToSegment(a, b);
    const auto isBelow = [&](const Face& face) { return face.HeightOf(overFace.point) <= kArrived; };
    // The face's answer holds if the segment is wholly above that face and the point dropped onto
    // its plane lies on the solid, or if the segment really passes through the solid. Otherwise
    // the nearest point is on an edge; corners need no test, being ends of edges.
    if (overFace.distance > 0.f ? std::ranges::all_of(_hullFaces, isBelow) : CrossingOf(a, b).has_value()) {
        return overFace;
    }

    PointPair nearest;
    float least = kInfinity;
    for (const Edge& edge : _edges) {
        const PointPair pair = NearestOnSegments(edge.a, edge.b, a, b);
        if (const float square = SquaredLength(pair.second - pair.first); square < least) {
            least = square;
            nearest = pair;
        }
    }
    const float distance = std::sqrt(least);
    return distance > kCoincident ? Separation{distance, (nearest.second - nearest.first) / distance, nearest.first}
                                  : overFace;
}

// For a segment inside the solid, this is the shortest way out through a face.
Separation ConvexShape::NearestFaceToSegment(const Vector3& a, const Vector3& b) const {
    Separation best{-kInfinity, kUp, a};
    for (const Face& face : faces()) {
        // The lower end decides, so a height above zero means that the whole segment is clear of
        // that plane. The greatest height wins: of -0.5 and -0.2 it is -0.2, the shallower way
        // out.
        const Vector3& lower = face.HeightOf(a) <= face.HeightOf(b) ? a : b;
        if (const float height = face.HeightOf(lower); height > best.distance) {
            best = {height, face.normal, lower - face.normal * height};
        }
    }
    return best;
}

// Clips the segment against one face after another, keeping the latest entry and the earliest
// exit. A start inside the solid enters through no face, which is how Raycast tells it from a hit.
std::optional<ConvexShape::Crossing> ConvexShape::CrossingOf(const Vector3& a, const Vector3& b) const {
    Crossing crossing;
    float leave = 1.f;
    for (const Face& face : faces()) {
        const float start = face.HeightOf(a);
        const float end = face.HeightOf(b);
        if (start > 0.f && end > 0.f) {
            return std::nullopt;
        }
        if (start > 0.f) {
            if (const float t = start / (start - end); t > crossing.enter) {
                crossing = {t, &face};
            }
        } else if (end > 0.f) {
            leave = std::min(leave, start / (start - end));
        }
    }
    // Heights going from 3 to -1 enter at 0.75, and heights from -1 to 1 on another face leave at
    // 0.5; entering after leaving means that the segment passes the solid by.
    return crossing.enter <= leave ? std::optional{crossing} : std::nullopt;
}

}  // namespace Platform
