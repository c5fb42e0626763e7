/*
 * Draws a fan of beams from triangles whose corner colours blend from full to clear. Each beam is
 * a wedge, solid near the middle and fading towards its tip, with a thin strip along both sides
 * that fades outwards to soften the edge. Triangles that share an edge have the same colours at
 * its ends, so no seam shows.
 */
#include "platform/ui/Rays.h"

#include <cmath>

#include "platform/fields/Fields.h"
#include "platform/math/Scalar.h"
#include "platform/render/Overlay.h"

namespace Platform {
namespace {

const Registration<Rays> kRegistration;

constexpr float kReach = 0.98f;      ///< Of half the shorter side.
constexpr float kFullUntil = 0.15f;  ///< Of the reach: nearer than this a beam has all its colour.
constexpr float kSoftEdge = 0.012f;  ///< Of the reach: how far the side of a beam fades out.

}  // namespace

void Rays::Describe(Fields<Rays>& fields) {
    fields.Base<Graphic>();
    fields.Add("_count", &Rays::_count);
    fields.Add("_width", &Rays::_width);
}

void Rays::Draw(Overlay& overlay, const Rect& rect, const Color& tint) const {
    const Color full = color() * tint;
    // Keeps the hue and drops only the alpha, so beams fade out without turning towards black.
    const Color clear = full.WithAlpha(0.f);
    const Vector2 middle = rect.center();
    // A rectangle of 200 by 100 gives a reach of 49; beams are then solid for 7.35 and their soft
    // edges 0.588 wide.
    const float reach = std::min(rect.width, rect.height) / 2.f * kReach;
    const float softEdge = reach * kSoftEdge;
    const float halfWidth = _width / 2.f * kRadiansPerDegree;
    const auto point = [](const Vector2& at) { return Vector3{at, 0.f}; };
    for (int ray = 0; ray < _count; ++ray) {
        // Subtracting goes clockwise: of 12 beams, the first is at 90 degrees and the second at
        // 60. A count of 0 never gets here to divide.
        const float heading = kPi / 2.f - 2.f * kPi * static_cast<float>(ray) / static_cast<float>(_count);
        // Each side: its direction, and the way out of the beam.
        Vector2 along[2];
        Vector2 out[2];
        for (int side = 0; side < 2; ++side) {
            // Side 0 is the anticlockwise one: a beam 16 wide that points up has its sides at 98
            // and 82 degrees.
            const float angle = heading + (side == 0 ? halfWidth : -halfWidth);
            along[side] = {std::cos(angle), std::sin(angle)};
            // A quarter turn away from the beam, so in opposite senses for the two sides.
            out[side] = side == 0 ? Vector2{-along[side].y, along[side].x} : Vector2{along[side].y, -along[side].x};
        }
        const auto edge = [&](int side, float share) { return middle + along[side] * (reach * share); };
        const auto soft = [&](int side, float share) { return edge(side, share) + out[side] * softEdge; };

        overlay.DrawTriangle({point(middle), point(edge(0, kFullUntil)), point(edge(1, kFullUntil))},
                             {full, full, full});
        // The fading part has four corners, split along the line from side 0's inner corner to
        // side 1's outer one.
        overlay.DrawTriangle({point(edge(0, kFullUntil)), point(edge(0, 1.f)), point(edge(1, 1.f))},
                             {full, clear, clear});
        overlay.DrawTriangle({point(edge(0, kFullUntil)), point(edge(1, 1.f)), point(edge(1, kFullUntil))},
                             {full, clear, full});
        for (int side = 0; side < 2; ++side) {
            // Set off from the middle too, so the strip is as wide there as at the tip.
            const Vector2 root = middle + out[side] * softEdge;
            overlay.DrawTriangle({point(middle), point(edge(side, kFullUntil)), point(soft(side, kFullUntil))},
                                 {full, full, clear});
            overlay.DrawTriangle({point(middle), point(soft(side, kFullUntil)), point(root)}, {full, clear, clear});
            overlay.DrawTriangle({point(edge(side, kFullUntil)), point(edge(side, 1.f)), point(soft(side, 1.f))},
                                 {full, clear, clear});
            overlay.DrawTriangle({point(edge(side, kFullUntil)), point(soft(side, 1.f)), point(soft(side, kFullUntil))},
                                 {full, clear, clear});
        }
    }
}

}  // namespace Platform
