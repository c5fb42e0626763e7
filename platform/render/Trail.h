#pragma once

#include "platform/math/Color.h"
#include "platform/render/Renderer.h"

namespace Platform {

/// A ribbon along the way that its object has just come, narrowing and fading to its end.
class Trail : public Renderer {
public:
    static void Describe(Fields<Trail>& fields);

    void SetColor(const Color& color) { _color = color; }

    /// Call it after a jump from one place to another.
    void Clear() { _points.clear(); }

    void Draw(DrawList& list) const override;
    bool isFlat() const override { return true; }

private:
    struct Point {
        Vector3 position;
        double time = 0.;
    };

    void OnShow() override;
    void OnLateFrame() override;

    Color _color;
    float _width = 0.5f;
    float _duration = 0.3f;      ///< Seconds.
    std::vector<Point> _points;  ///< The oldest first.
};

}  // namespace Platform
