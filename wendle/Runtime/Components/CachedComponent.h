#pragma once

#include "platform/scene/Transform.h"

namespace Wendle {

/// What `CachedComponent` and `TickComponent` have in common.
class CachingComponent : public Platform::Component {
public:
    Platform::Ref<Platform::SceneObject> sceneObjectCached() const {
        return _sceneObject ? _sceneObject : _sceneObject = sceneObject();
    }

    Platform::Ref<Platform::Transform> transformCached() const {
        return _transform ? _transform : _transform = transform();
    }

private:
    mutable Platform::Ref<Platform::SceneObject> _sceneObject;
    mutable Platform::Ref<Platform::Transform> _transform;
};

/// The base of most components.
class CachedComponent : public CachingComponent {};

}  // namespace Wendle
