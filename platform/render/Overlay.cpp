/*
 * Turns panels, text and triangles into one list of vertices, split into runs that share a
 * picture. Each drawing call builds convex polygons in local units, cuts them for partial fills
 * and passes them to Add, which transforms them, cuts them to the innermost clip and splits them
 * into triangles. The transform, pixel scale and clips affect only later calls, so set them before
 * drawing. Plain panels may also leave a record of what they hide, which CoverOver searches.
 */
#include "platform/render/Overlay.h"

#include <algorithm>
#include <numbers>

#include "platform/render/Font.h"
#include "platform/render/Sprite.h"
#include "platform/render/TextLayout.h"

namespace Platform {
namespace {

constexpr float kEndless = 1e6f;
const Vector4 kNoShape{1.f, 1.f, 1.f, kEndless};  // With no offset, every point lies well inside this.
// Multiplying by 1 and adding 0 leaves the picture's values as they are.
const Vector2 kPlainRamp{1.f, 0.f};

// The fourth value is 1 before scaling, so it ends up as the clamped alpha itself.
// Half-transparent red becomes {0.5, 0, 0, 0.5}.
Vector4 Premultiplied(const Color& color) {
    return Vector4{color.r, color.g, color.b, 1.f} * Clamp01(color.a);
}

// `shape` and `ramp` stay those of `from`, since they are equal across a polygon. The offset is
// blended like the position, so a cut does not move the rounded edge.
Overlay::Vertex Blend(const Overlay::Vertex& from, const Overlay::Vertex& to, float t) {
    Overlay::Vertex vertex = from;
    vertex.position = LerpUnclamped(from.position, to.position, t);
    vertex.uv = LerpUnclamped(from.uv, to.uv, t);
    vertex.color = LerpUnclamped(from.color, to.color, t);
    vertex.offset = LerpUnclamped(from.offset, to.offset, t);
    return vertex;
}

// An area and its uv both go through here, so equal indices name the same corner. The order walks
// around the rectangle, as Polygon needs.
std::array<Vector2, 4> Corners(const Rect& rect) {
    return {rect.min(), Vector2{rect.max().x, rect.y}, rect.max(), Vector2{rect.x, rect.max().y}};
}

/// Where the three slices of one axis begin and end, on the panel and on the sprite.
struct Slices {
    std::array<float, 4> edges;
    std::array<float, 4> uvs;
};

// Borders shrink together when they do not fit: a length of 30 with borders of 20 and 20 at scale
// 1 uses 0.75, so both take 15 and the middle has no width. The floor of 1 avoids dividing by zero
// where there is no border.
Slices Slice(float start, float length, float lowBorder, float highBorder, float spriteLength, float borderScale) {
    const float scale = std::min(borderScale, length / std::max(lowBorder + highBorder, 1.f));
    return {{start, start + lowBorder * scale, start + length - highBorder * scale, start + length},
            {0.f, lowBorder / spriteLength, 1.f - highBorder / spriteLength, 1.f}};
}

}  // namespace

/// A convex outline on its way into the batch. Fills and clips both cut it along straight lines.
class Overlay::Polygon {
public:
    // Vertices beyond the array's size are dropped. One straight cut adds at most one corner to a
    // convex outline, so the fills and clips stay within it.
    void Append(const Vertex& vertex) {
        if (_count < _vertices.size()) {
            _vertices[_count++] = vertex;
        }
    }

    /// Keeps the side of the line through `point` that `normal` points to.
    void Keep(const Vector2& point, const Vector2& normal) {
        // Only the sign and the ratio of heights matter, so `normal` need not have length 1.
        const auto height = [&](const Vertex& vertex) { return Dot(Vector2{vertex.position} - point, normal); };
        if (std::all_of(begin(), end(), [&](const Vertex& vertex) { return height(vertex) >= 0.f; })) {
            return;
        }
        Polygon kept;
        for (size_t index = 0; index < _count; ++index) {
            const Vertex& from = _vertices[index];
            const Vertex& to = _vertices[(index + 1) % _count];
            if (height(from) >= 0.f) {
                kept.Append(from);
            }
            if ((height(from) >= 0.f) != (height(to) >= 0.f)) {
                // The edge crosses the line here. Heights of 3 and -1 give 3 / 4 = 0.75 of the
                // way. One height is negative and the other is not, so the divisor is never zero.
                kept.Append(Blend(from, to, height(from) / (height(from) - height(to))));
            }
        }
        *this = kept;
    }

    Vertex* begin() { return _vertices.data(); }
    Vertex* end() { return _vertices.data() + _count; }

private:
    std::array<Vertex, 10> _vertices;  ///< Four corners, two cuts for a fill and four for a clip.
    size_t _count = 0;
};

void Overlay::Clear() {
    SetTransform(Matrix{1.f});
    _clips.clear();
    _vertices.clear();
    _runs.clear();
    _covers.clear();
}

void Overlay::SetTransform(const Matrix& localToPixels) {
    // Takes the more stretched axis, so that an edge is about one pixel wide along it.
    SetTransform(localToPixels, std::max(Length(Vector2{localToPixels[0]}), Length(Vector2{localToPixels[1]})));
}

void Overlay::SetTransform(const Matrix& localToWorld, float pixelsPerUnit) {
    _transform = localToWorld;
    // Keeps 1 / _pixelsPerUnit finite for an object scaled down to nothing.
    _pixelsPerUnit = std::max(pixelsPerUnit, 1e-3f);
}

// Stores the overlap with the clip around it, so Add needs only the last entry. Inside a clip from
// 0 to 100, asking for 50 to 150 gives 50 to 100.
void Overlay::PushClip(const Rect& pixels) {
    const Rect outer = _clips.empty() ? pixels : _clips.back();
    _clips.push_back(Rect::Between({std::max(pixels.x, outer.x), std::max(pixels.y, outer.y)},
                                   {std::min(pixels.max().x, outer.max().x), std::min(pixels.max().y, outer.max().y)}));
}

// Needs a clip still on the stack.
void Overlay::PopClip() {
    _clips.pop_back();
}

void Overlay::Draw(const Panel& panel) {
    const Rect& rect = panel.rect;
    // Both ends must be clear: a panel that fades from nothing to a colour still shows.
    const bool isClear = panel.color.a <= 0.f && panel.bottomColor.value_or(panel.color).a <= 0.f;
    if (isClear || rect.width <= 0.f || rect.height <= 0.f || panel.fill.amount <= 0.f) {
        return;
    }
    if (!panel.sprite) {
        // The edge fades half inside the rectangle and half outside it.
        const float margin = std::max(panel.softness, 1.f / _pixelsPerUnit) / 2.f;
        DrawPatch(panel, Rect::Between(rect.min() - margin, rect.max() + margin), panel.uv, {});
        NoteCover(panel);
        return;
    }

    const Texture& texture = panel.sprite->texture();
    const Vector2 size = panel.sprite->size();
    const Vector4 border = panel.sprite->border();
    if (panel.borderScale <= 0.f || border == Vector4{}) {
        // Screen pixels per sprite pixel. A width of 100 at 2 pixels per unit, showing half of a
        // sprite 400 wide, gives 200 / 200 = 1. A mirrored uv makes this negative, hence the
        // absolute values below.
        const Vector2 zoom = rect.size() * _pixelsPerUnit / (size * panel.uv.size());
        DrawPatch(panel, rect, panel.uv, {&texture, texture.LevelFor(std::max(std::abs(zoom.x), std::abs(zoom.y)))});
        return;
    }
    // All nine patches share one level, chosen from the border's scale, so they can stay in one
    // run.
    const Run picture{&texture, texture.LevelFor(panel.borderScale * _pixelsPerUnit)};
    const Slices across = Slice(rect.x, rect.width, border.x, border.z, size.x, panel.borderScale);
    const Slices up = Slice(rect.y, rect.height, border.y, border.w, size.y, panel.borderScale);
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            // The whole panel goes along with each patch, so round corners, shading and fills run
            // across all nine as if they were one.
            DrawPatch(panel, Rect::Between({across.edges[x], up.edges[y]}, {across.edges[x + 1], up.edges[y + 1]}),
                      Rect::Between({across.uvs[x], up.uvs[y]}, {across.uvs[x + 1], up.uvs[y + 1]}), picture);
        }
    }
}

void Overlay::NoteCover(const Panel& panel) {
    // Only without a turn or skew does the rectangle stay a rectangle along the axes.
    const bool isUpright = _transform[0].y == 0.f && _transform[1].x == 0.f;
    if (!isUpright || panel.stroke > 0.f || panel.fill.amount < 1.f) {
        return;
    }
    // The largest rectangle inside the round corners, whose own corners touch their arcs. The smoothing of a hard
    // edge reaches no pixel's middle.
    const float radius = std::min(std::max(panel.radius, 0.f), std::min(panel.rect.width, panel.rect.height) / 2.f);
    // A radius of 10 with no softness moves each side in by 10 * (1 - 0.707) = 2.93.
    const float inset = radius * (1.f - std::numbers::sqrt2_v<float> / 2.f) + panel.softness / 2.f;
    const Vector2 corners[2]{Vector2{_transform * Vector4{panel.rect.min() + inset, 0.f, 1.f}},
                             Vector2{_transform * Vector4{panel.rect.max() - inset, 0.f, 1.f}}};
    // A negative scale swaps the corners, so they are sorted again.
    Rect area = Rect::Between({std::min(corners[0].x, corners[1].x), std::min(corners[0].y, corners[1].y)},
                              {std::max(corners[0].x, corners[1].x), std::max(corners[0].y, corners[1].y)});
    if (!_clips.empty()) {
        area = area.Intersection(_clips.back());
    }
    // A shaded panel counts only for its more transparent end.
    _covers.push_back({area, std::min(panel.color.a, panel.bottomColor.value_or(panel.color).a)});
}

// Covers are not added up: two of 0.5 over the same area still give 0.5, and two that each cover
// half of it give 0.
float Overlay::CoverOver(const Rect& area) const {
    float opacity = 0.f;
    for (const Cover& cover : _covers) {
        if (cover.area.Contains(area)) {
            opacity = std::max(opacity, cover.opacity);
        }
    }
    return opacity;
}

void Overlay::DrawPatch(const Panel& panel, const Rect& area, const Rect& uv, const Run& picture) {
    const Vector2 center = panel.rect.center();
    const Vector2 half = panel.rect.size() / 2.f;
    const float edge = std::max(panel.softness, 1.f / _pixelsPerUnit);
    const float radius = Clamp(std::max(panel.radius, panel.softness / 2.f), 0.f, std::min(half.x, half.y));
    // Lengths are divided by the edge width, the same unit as the offsets below. A panel of 100 by
    // 40 with radius 10 and an edge of 1 gives 40, 10, 10 and, without a stroke, an endless rim.
    const Vector4 shape{(half - radius) / edge, radius / edge, panel.stroke > 0.f ? panel.stroke / edge : kEndless};
    const Vector4 top = Premultiplied(panel.color);
    const Vector4 bottom = Premultiplied(panel.bottomColor.value_or(panel.color));

    Polygon patch;
    const std::array<Vector2, 4> uvs = Corners(uv);
    const std::array<Vector2, 4> corners = Corners(area);
    for (size_t index = 0; index < corners.size(); ++index) {
        const Vector2& corner = corners[index];
        // Measured against the whole panel, not the patch, so the shading does not start again in
        // each slice.
        const Vector4 color = Lerp(bottom, top, (corner.y - panel.rect.y) / panel.rect.height);
        patch.Append({Vector3{corner, 0.f}, uvs[index], color, (corner - center) / edge, shape, kPlainRamp});
    }

    const Fill& fill = panel.fill;
    const float sense = fill.isReversed ? -1.f : 1.f;
    if (fill.amount < 1.f && fill.method == Fill::Method::Radial) {
        // More than half a turn is not convex, so the first half goes in whole and on its own.
        if (fill.amount > 0.5f) {
            Polygon firstHalf = patch;
            firstHalf.Keep(center, {sense, 0.f});
            Add(firstHalf, picture);
        }
        const float angle = 2.f * kPi * fill.amount;
        patch.Keep(center, {fill.amount > 0.5f ? -sense : sense, 0.f});
        // Keeps the side of the end ray that the sweep has passed. At 0.25 the normal is {0, 1},
        // which leaves the top right quarter. At 0.75 it is {0, -1}, which leaves the lower left
        // quarter beside the half already added.
        patch.Keep(center, {-sense * std::cos(angle), std::sin(angle)});
    } else if (fill.amount < 1.f) {
        const Vector2 direction = fill.method == Fill::Method::Horizontal ? Vector2{sense, 0.f} : Vector2{0.f, sense};
        // Maps the amount from 0..1 to -1..1 half sizes from the middle. On a panel 100 wide, 0.25
        // cuts 25 left of the middle and keeps the 25 units on the left.
        patch.Keep(center + direction * half * (2.f * fill.amount - 1.f), -direction);
    }
    Add(patch, picture);
}

void Overlay::DrawText(const TextLayout& layout, const Vector2& corner, const TextPaint& paint) {
    if (paint.color.a <= 0.f) {
        return;
    }
    // Outlines of neighbouring letters overlap and lie under the letters, so they fade sooner to stay unnoticed.
    const Color outline = paint.outlineColor.WithAlpha(paint.outlineColor.a * paint.color.a * paint.color.a);
    // The shadow uses the outline's colour and width, so it shows even when that width is 0. It
    // goes in first, to lie beneath the outline and the letters.
    if (paint.shadowOffset != Vector2{}) {
        DrawLetters(layout, corner + paint.shadowOffset, paint.outlineWidth, outline, false);
    }
    if (paint.outlineWidth > 0.f) {
        DrawLetters(layout, corner, paint.outlineWidth, outline, false);
    }
    DrawLetters(layout, corner, 0.f, paint.color, true);
}

void Overlay::DrawLetters(const TextLayout& layout, const Vector2& corner, float growth, const Color& color,
                          bool usesTags) {
    const float reach = Font::kReach * layout.size();
    const float pixel = 1.f / _pixelsPerUnit;
    // Leaves room for the half pixel of fading beyond the outline, which so ends within 95% of the
    // reach.
    growth = Clamp(growth, 0.f, std::max(0.f, 0.95f * reach - pixel / 2.f));
    const float steepness = std::max(1.f, 2.f * reach / pixel);
    // Puts the letter's edge at 0.5 and lets it fade over one pixel. With a reach of 4 and a pixel
    // of 1 the steepness is 8. Without growth the ramp is {8, -3.5}, which takes 0.5 to 0.5; a
    // growth of 2 gives {8, -1.5}, which takes 0.25 to 0.5.
    const Vector2 ramp{steepness, 0.5f - steepness * (0.5f - 0.5f * growth / reach)};
    const float blank = std::max(0.f, reach - growth - pixel);  // Nothing shows this far into a letter's picture.

    for (const TextLayout::Letter& letter : layout.letters()) {
        const Color ink = usesTags && letter.color ? letter.color->WithAlpha(letter.color->a * color.a) : color;
        Polygon quad;
        for (const Vector2& point : Corners(Rect::Between(letter.quad.min() + blank, letter.quad.max() - blank))) {
            // Worked out from the untrimmed quad, so that trimming the blank rim does not stretch
            // the picture.
            const Vector2 uv = (point - letter.quad.min()) / letter.quad.size();
            quad.Append({Vector3{corner + point, 0.f}, uv, Premultiplied(ink), {}, kNoShape, ramp});
        }
        Add(quad, {letter.picture});
    }
}

void Overlay::DrawTriangle(const std::array<Vector3, 3>& corners, const std::array<Color, 3>& colors) {
    Polygon triangle;
    for (size_t index = 0; index < corners.size(); ++index) {
        triangle.Append({corners[index], {}, Premultiplied(colors[index]), {}, kNoShape, kPlainRamp});
    }
    Add(triangle, {});
}

// The polygon comes by value because it is transformed and cut in place. Transforming comes first,
// since clips are in the units the transform takes to.
void Overlay::Add(Polygon polygon, const Run& picture) {
    for (Vertex& vertex : polygon) {
        vertex.position = MultiplyPoint(_transform, vertex.position);
    }
    if (!_clips.empty()) {
        const Rect& clip = _clips.back();
        polygon.Keep(clip.min(), {1.f, 0.f});
        polygon.Keep(clip.min(), {0.f, 1.f});
        polygon.Keep(clip.max(), {-1.f, 0.f});
        polygon.Keep(clip.max(), {0.f, -1.f});
    }
    // Nothing is left after the cuts, so no run is started for it either.
    if (polygon.end() - polygon.begin() < 3) {
        return;
    }
    // A run grows until the picture or its level changes, which keeps the drawing order.
    if (_runs.empty() || _runs.back().texture != picture.texture || _runs.back().level != picture.level) {
        _runs.push_back(picture);
    }
    // Fans out from the first vertex, which works only because the outline is convex. Four corners
    // give two triangles, or six vertices.
    for (const Vertex* vertex = polygon.begin() + 2; vertex != polygon.end(); ++vertex) {
        _vertices.insert(_vertices.end(), {*polygon.begin(), vertex[-1], *vertex});
        _runs.back().vertexCount += 3;
    }
}

}  // namespace Platform
