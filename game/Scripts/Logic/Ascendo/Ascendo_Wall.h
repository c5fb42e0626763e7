#pragma once

#include "platform/scene/Component.h"

namespace Game {

/// A storey's wall, for whoever builds the tower. Its first child carries the mesh.
class Ascendo_Wall : public Platform::Component {
public:
    /// Stretches that child until the mesh is this high.
    void SetHeight(float height);
};

}  // namespace Game
