/*
 * Describes a rectangle by corner and size, with tests and overlap built on its two corners.
 */
#pragma once

#include "platform/math/Vector.h"

namespace Platform {

/// An upright rectangle; x and y are its bottom-left corner.
struct Rect {
    float x = 0.f;
    float y = 0.f;
    float width = 0.f;
    float height = 0.f;

    static Rect Between(const Vector2& min, const Vector2& max) { return {min.x, min.y, max.x - min.x, max.y - min.y}; }

    Vector2 min() const { return {x, y}; }
    Vector2 max() const { return {x + width, y + height}; }
    Vector2 size() const { return {width, height}; }
    Vector2 center() const { return {x + width / 2.f, y + height / 2.f}; }

    // The right and top edges are outside, so a point on the border of two adjoining rectangles
    // belongs to one of them.
    bool Contains(const Vector2& point) const {
        return point.x >= x && point.x < x + width && point.y >= y && point.y < y + height;
    }

    // Edges may coincide here, so a rectangle contains itself.
    bool Contains(const Rect& other) const {
        return other.x >= x && other.y >= y && other.max().x <= max().x && other.max().y <= max().y;
    }

    bool isEmpty() const { return width <= 0.f || height <= 0.f; }

    /// What the two have in common; empty when they lie apart.
    Rect Intersection(const Rect& other) const {
        // Spans 0 to 1 and 3 to 4 give a width of 1 - 3 = -2, which isEmpty reports; check that
        // before using the size.
        return Between({std::fmax(x, other.x), std::fmax(y, other.y)},
                       {std::fmin(max().x, other.max().x), std::fmin(max().y, other.max().y)});
    }

    bool operator==(const Rect&) const = default;
};

}  // namespace Platform
