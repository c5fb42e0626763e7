#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/math/Color.h"
#include "platform/math/Matrix.h"
#include "platform/math/Rect.h"

namespace Platform {

class Sprite;
class TextLayout;
class Texture;

/// How much of a panel shows.
struct Fill {
    enum class Method { Horizontal, Vertical, Radial };

    Method method = Method::Horizontal;
    float amount = 1.f;       ///< From the left, from the bottom, or clockwise from the top.
    bool isReversed = false;  ///< From the right, from the top, or anticlockwise.
};

/// A rectangle of colour or of a picture, with smooth edges and corners as round as asked.
struct Panel {
    Rect rect;
    Color color;
    std::optional<Color> bottomColor;  ///< Shades from `color` at the top to this.
    float radius = 0.f;                ///< Half the shorter side, or more, gives a pill or a circle.
    float stroke = 0.f;                ///< Above 0, only a rim this wide is drawn.
    float softness = 0.f;              ///< Blurs the edge over this width, for shadows and glows.
    const Sprite* sprite = nullptr;    ///< Multiplied by the colour.
    Rect uv{0.f, 0.f, 1.f, 1.f};       ///< The part of the sprite to show. A negative size mirrors it.
    float borderScale = 0.f;           ///< Above 0, the sprite's border keeps this many units per pixel (nine-slice).
    Fill fill;
};

struct TextPaint {
    Color color;  ///< Where no tag gives another. Its alpha fades tagged letters and the outline too.
    Color outlineColor{0.f, 0.f, 0.f};
    float outlineWidth = 0.f;  ///< In the layout's units; at most a fifth of its size.
    Vector2 shadowOffset;      ///< When not zero, the outline is drawn again this far away.
};

/// Flat things to be drawn in the order given: panels, text and plain triangles. Filling it needs no graphics context,
/// and the renderer draws it in a few calls: one for the plain shapes and one for the pictures, and more only where a
/// shape lies over a picture that lies over a shape.
///
///     overlay.SetTransform(localToPixels);
///     overlay.Draw({.rect = rect, .color = kGreen, .radius = 24.f});
///     overlay.DrawText(layout, rect.min(), {.outlineColor = kInk, .outlineWidth = 4.f});
///
/// It points at the sprites it was given, so it is filled and drawn within one frame.
class Overlay {
public:
    struct Vertex {
        Vector3 position;
        Vector2 uv;
        Vector4 color;   ///< Multiplied by its alpha.
        Vector2 offset;  ///< From the middle of the rounded shape, in edge widths like all of `shape`.
        Vector4 shape;   ///< Half the size less the radius (two values), the radius, and the width of the rim.
        Vector2 ramp;    ///< The picture's values are multiplied by x and raised by y: this cuts letters out.
    };

    /// Triangles in a row that show one picture, or none.
    struct Run {
        const Texture* texture = nullptr;
        int level = 0;
        int vertexCount = 0;
    };

    /// Also forgets the transform and the clips.
    void Clear();

    /// Takes what is drawn next to the screen's pixels, counted from the bottom left.
    void SetTransform(const Matrix& localToPixels);
    /// Takes what is drawn next into the world, where one of its units will cover about `pixelsPerUnit`.
    void SetTransform(const Matrix& localToWorld, float pixelsPerUnit);

    /// Until the matching `PopClip`, draws only what lies inside `pixels` as well.
    void PushClip(const Rect& pixels);
    void PopClip();

    void Draw(const Panel& panel);
    /// `corner` is where the bottom left of the layout's box goes.
    void DrawText(const TextLayout& layout, const Vector2& corner, const TextPaint& paint);
    void DrawTriangle(const std::array<Vector3, 3>& corners, const std::array<Color, 3>& colors);

    const std::vector<Vertex>& vertices() const { return _vertices; }
    const std::vector<Run>& runs() const { return _runs; }

    /// How much of what lies under `area` the panels drawn so far hide, from 0 to 1: the opacity of the most opaque
    /// plain one that covers all of it. Both are in the units that the transform takes to, and a turned panel counts
    /// for nothing.
    float CoverOver(const Rect& area) const;

    struct Cover {
        Rect area;  ///< Where it is solid: inside its round corners and soft edges, and inside the clip.
        float opacity = 0.f;
    };

    /// What each plain upright panel drawn so far hides, in the order drawn.
    const std::vector<Cover>& covers() const { return _covers; }

private:
    class Polygon;

    void NoteCover(const Panel& panel);
    void DrawPatch(const Panel& panel, const Rect& area, const Rect& uv, const Run& picture);
    void DrawLetters(const TextLayout& layout, const Vector2& corner, float growth, const Color& color, bool usesTags);
    void Add(Polygon polygon, const Run& picture);

    Matrix _transform{1.f};
    float _pixelsPerUnit = 1.f;
    std::vector<Rect> _clips;
    std::vector<Vertex> _vertices;
    std::vector<Run> _runs;
    std::vector<Cover> _covers;
};

}  // namespace Platform
