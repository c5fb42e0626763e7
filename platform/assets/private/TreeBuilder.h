#pragma once

#include <memory>

#include "platform/fields/Data.h"
#include "platform/scene/SceneObject.h"

namespace Platform {

/// Builds the scene or template at that path outside the world, with every field set. Throws a `DataError`.
std::unique_ptr<SceneObject> BuildTree(const Data& path);

}  // namespace Platform
