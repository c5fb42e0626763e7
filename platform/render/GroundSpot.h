#pragma once

#include "platform/render/Renderer.h"
#include "platform/scene/Layers.h"

namespace Platform {

/// A soft dark spot on the ground straight under its object, by which a player aims a landing.
class GroundSpot : public Renderer {
public:
    static void Describe(Fields<GroundSpot>& fields);

    void Draw(DrawList& list) const override;

private:
    float _radius = 0.5f;
    float _opacity = 0.42f;
    float _reach = 14.f;  ///< It has faded away when the ground is this far below.
    LayerMask _layers = LayerMask::Everything();
};

}  // namespace Platform
