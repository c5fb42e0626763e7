#include "platform/physics/private/ColliderTree.h"

#include <algorithm>

#include "platform/physics/private/BulletMath.h"

namespace Platform {
namespace {

/// A collider that has moved once will move again; with this much room its leaf changes only every few steps.
constexpr float kSlack = 0.6f;

btDbvtVolume VolumeOf(const Bounds& bounds) {
    return btDbvtVolume::FromMM(ToBullet(bounds.min), ToBullet(bounds.max));
}

}  // namespace

btDbvtNode* ColliderTree::Insert(Collider& collider, const Bounds& bounds) {
    ++_insertedSinceRebuild;
    btDbvtNode* const leaf = _tree.insert(VolumeOf(bounds), &collider);
    // Room for a walk of the tree is made here, where a node is made anyway, so that a query asks for no memory.
    _stack.resize(std::max(_stack.size(), 2 * static_cast<size_t>(_tree.m_leaves)));
    return leaf;
}

void ColliderTree::Move(btDbvtNode* leaf, const Bounds& bounds) {
    btDbvtVolume volume = VolumeOf(bounds);
    _tree.update(leaf, volume, kSlack);
}

void ColliderTree::Remove(btDbvtNode* leaf) {
    _tree.remove(leaf);
    _insertedSinceRebuild -= _insertedSinceRebuild > 0 ? 1 : 0;
}

void ColliderTree::Collect(const Bounds& region, std::vector<Collider*>& found) {
    // A level arrives piece after neighbouring piece, which grows a tree as deep as the level is long.
    if (_insertedSinceRebuild > 32 + _tree.m_leaves / 2) {
        constexpr int kLeavesPerCluster = 8;
        _tree.optimizeTopDown(kLeavesPerCluster);
        _insertedSinceRebuild = 0;
    }
    const btDbvtVolume volume = VolumeOf(region);
    if (!_tree.m_root || !Intersect(_tree.m_root->volume, volume)) {
        return;
    }

    size_t depth = 0;
    _stack[depth++] = _tree.m_root;
    while (depth > 0) {
        const btDbvtNode* node = _stack[--depth];
        if (node->isleaf()) {
            found.push_back(static_cast<Collider*>(node->data));
            continue;
        }
        for (const btDbvtNode* child : node->childs) {
            if (Intersect(child->volume, volume)) {
                _stack[depth++] = child;
            }
        }
    }
}

}  // namespace Platform
