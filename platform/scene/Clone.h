#pragma once

#include <memory>

#include "platform/scene/SceneObject.h"

namespace Platform {

/// A copy of an object and all below it, outside the world. Components are copied through their field tables. A
/// reference to something inside the tree points at its copy; any other is kept.
std::unique_ptr<SceneObject> CloneTree(const SceneObject& original);

}  // namespace Platform
