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
    virtual void Draw(DrawList& list) const = 0;

    /// True when it adds to the list's flats. Such renderers are asked last, from the furthest to the nearest.
    virtual bool isFlat() const { return false; }

protected:
    /// The box along the world's axes around a unit cube placed by `toWorld`.
    static Bounds BoundsOfCube(const Matrix& toWorld);

    void OnEnable() final;
    void OnDisable() final;

    /// Runs each time it starts to show.
    virtual void OnShow() {}

private:
    size_t _index = 0;  ///< In `all`.
};

}  // namespace Platform
