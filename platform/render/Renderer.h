#pragma once

#include <span>

#include "platform/math/Bounds.h"
#include "platform/math/Matrix.h"
#include "platform/scene/Component.h"

namespace Platform {

class DrawList;

/// A component that shows in the world while it is enabled. Drawing only reads it.
class Renderer : public Component {
public:
    /// Those that are enabled and active, in no particular order.
    static std::span<const Renderer* const> all();

    /// The box along the world's axes that holds what it shows.
    virtual Bounds bounds() const;
    /// A box that holds `bounds`, and may be larger, for a quick look at what lies near.
    virtual Bounds looseBounds() const { return bounds(); }
    virtual void Draw(DrawList& list) const = 0;

    /// True when it adds to the list's flats. Such renderers are asked last, from the furthest to the nearest.
    virtual bool isFlat() const { return false; }

    /// Multiplies the opacity of each solid that it shows, to fade it out of a camera's way: 1 leaves them as they
    /// are. A solid under 1 is drawn see-through, and casts no shadow.
    float opacity() const { return _opacity; }
    void SetOpacity(float opacity) { _opacity = opacity; }

protected:
    /// The box along the world's axes around a unit cube placed by `toWorld`.
    static Bounds BoundsOfCube(const Matrix& toWorld);

    void OnEnable() final;
    void OnDisable() final;

    /// Runs each time it starts to show.
    virtual void OnShow() {}

private:
    size_t _index = 0;  ///< In `all`.
    float _opacity = 1.f;
};

}  // namespace Platform
