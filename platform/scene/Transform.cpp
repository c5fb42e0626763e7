/*
 * Keeps each transform as an offset, rotation and scale in its parent's frame, and works out the
 * world pose only when it is read. Setters change the local values and call `Invalidate`, which
 * marks the subtree stale and tells watchers; the next read goes through `Refresh`, which brings
 * the ancestors up to date first. World setters convert into the parent's frame and then use the
 * local setters. Parent, child and sibling calls work on the lists that `SceneObject` holds.
 */
#include "platform/scene/Transform.h"

#include <algorithm>
#include <limits>

#include "platform/fields/Fields.h"
#include "platform/scene/World.h"

namespace Platform {
namespace {

const Registration<Transform> kRegistration;

Vector3 Unscale(const Vector3& vector, const Vector3& scale) {
    const auto divide = [](float value, float by) { return by == 0.f ? 0.f : value / by; };
    return {divide(vector.x, scale.x), divide(vector.y, scale.y), divide(vector.z, scale.z)};
}

}  // namespace

void Transform::SetLocalPosition(const Vector3& position) {
    // With the anchor point at x = 100, a position of x = 130 is stored as an offset of 30, so the
    // transform follows when the anchor moves.
    SetOffset(_anchor ? position - _anchor->AnchorPoint() : position);
}

void Transform::SetOffset(const Vector3& offset) {
    if (offset != _offset) {
        _offset = offset;
        Invalidate();
    }
}

void Transform::SetLocalRotation(const Quaternion& rotation) {
    if (rotation != _localRotation) {
        _localRotation = Normalized(rotation);
        Invalidate();
    }
}

void Transform::SetLocalScale(const Vector3& scale) {
    if (scale != _localScale) {
        _localScale = scale;
        Invalidate();
    }
}

void Transform::SetPosition(const Vector3& position) {
    SetLocalPosition(above() ? above()->InverseTransformPoint(position) : position);
}

void Transform::SetRotation(const Quaternion& rotation) {
    SetLocalRotation(above() ? Inverse(above()->rotation()) * rotation : rotation);
}

void Transform::SetPositionAndRotation(Vector3 position, Quaternion rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

void Transform::SetWorldScale(const Vector3& scale) {
    // A world scale of 6 under a parent's 2 gives a local 3; under a parent's 0 it gives 0.
    SetLocalScale(above() ? Unscale(scale, above()->worldScale()) : scale);
}

// Climbs to the top, then undoes each level on the way down: position, rotation, scale. It uses
// local values throughout, so no cached pose is read or refreshed. Under an unrotated parent at x
// = 10 with scale 2, world x = 16 becomes (16 - 10) / 2 = 3.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
    const Vector3 inParent = above() ? above()->InverseTransformPoint(world) : world;
    return Unscale(Inverse(_localRotation) * (inParent - localPosition()), _localScale);
}

Ref<Transform> Transform::parent() const {
    return const_cast<Transform*>(above());
}

void Transform::SetParent(Ref<Transform> parent, bool keepsWorldPose) {
    _object->MoveUnder(parent ? *parent->_object : _object->top(), keepsWorldPose);
}

int Transform::childCount() const {
    return static_cast<int>(_object->_children.size());
}

Ref<Transform> Transform::child(int index) const {
    return _object->_children.at(index)->transform();
}

int Transform::siblingIndex() const {
    if (!_object->_parent) {
        return 0;
    }
    const auto& siblings = _object->_parent->_children;
    return static_cast<int>(std::ranges::find(siblings, _object, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!_object->_parent) {
        return;
    }
    auto& siblings = _object->_parent->_children;
    const auto from = siblings.begin() + siblingIndex();
    const auto to = siblings.begin() + Clamp(index, 0, static_cast<int>(siblings.size()) - 1);
    // Only the siblings between the two places shift, by one each. In A B C D, moving D to 1 gives
    // A D B C, and moving B to 3 gives A C D B.
    if (to < from) {
        std::rotate(to, from, from + 1);
    } else {
        std::rotate(from, from + 1, to + 1);
    }
    World::NoteHierarchyChange();
}

void Transform::SetAsLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

void Transform::SetAnchor(const TransformAnchor* anchor) {
    _anchor = anchor;
    Invalidate();
}

void Transform::Invalidate() {
    // Everything below is stale already, so a second change before the next read costs nothing and
    // watchers are not told twice.
    if (_isStale) {
        return;
    }
    // Set before the watchers are called; the children are marked only after them, so a child read
    // from a watcher could still give its old pose.
    _isStale = true;
    for (TransformWatcher* watcher : _watchers) {
        watcher->OnTransformMoved();
    }
    for (const auto& child : _object->_children) {
        child->ownTransform().Invalidate();
    }
}

const Transform* Transform::above() const {
    const SceneObject* parent = _object->parent();
    return parent ? &parent->ownTransform() : nullptr;
}

void Transform::Refresh() const {
    _localToWorld = Compose(localPosition(), _localRotation, _localScale);
    _worldRotation = _localRotation;
    _worldScale = _localScale;
    if (const Transform* parent = above()) {
        // `localToWorld()` refreshes the parent if it is stale, so it must come before the two
        // lines that read the parent's cached fields directly.
        _localToWorld = parent->localToWorld() * _localToWorld;
        _worldRotation = parent->_worldRotation * _worldRotation;
        _worldScale *= parent->_worldScale;
    }
    _isStale = false;
}

}  // namespace Platform
