#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// From the bottom up. Within a layer, what comes later in the hierarchy lies on top.
enum class CanvasLayer {
    Scene,
    Views,  ///< Also everything that has no canvas above it.
    Loading,
    Debug,
    Ads,
};

/// Puts the UI on and below its object on a layer. It goes at the top of a tree of UI, beside a rectangle:
///
///     UiRect: {_anchors: Fill}
///     Canvas: {_layer: Scene}
class Canvas final : public Component {
public:
    static void Describe(Fields<Canvas>& fields);

    CanvasLayer layer() const { return _layer; }

private:
    void OnEnable() override;

    CanvasLayer _layer = CanvasLayer::Scene;
};

}  // namespace Platform
