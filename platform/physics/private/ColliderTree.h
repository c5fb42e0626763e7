#pragma once

#include <BulletCollision/BroadphaseCollision/btDbvt.h>

#include <vector>

#include "platform/math/Bounds.h"

namespace Platform {

class Collider;

/// Finds the colliders in a region without looking at the rest.
class ColliderTree {
public:
    btDbvtNode* Insert(Collider& collider, const Bounds& bounds);
    void Move(btDbvtNode* leaf, const Bounds& bounds);
    void Remove(btDbvtNode* leaf);

    /// Appends every collider that may touch `region`. One that has moved is kept with some slack.
    void Collect(const Bounds& region, std::vector<Collider*>& found);

private:
    btDbvt _tree;
    int _insertedSinceRebuild = 0;
    std::vector<const btDbvtNode*> _stack;  ///< Two places a leaf, more than a walk of the tree can need.
};

}  // namespace Platform
