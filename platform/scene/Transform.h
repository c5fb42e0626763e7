#pragma once

#include "platform/math/Matrix.h"
#include "platform/scene/Component.h"

namespace Platform {

/// Hears that a transform's world pose is out of date.
class TransformWatcher {
public:
    /// Comes once, when the transform or an ancestor first changes, and not again until the world pose has been read.
    /// Only take note: the tree must be neither read nor changed from here.
    virtual void OnTransformMoved() = 0;

protected:
    ~TransformWatcher() = default;
};

/// Moves the point that a transform's offset counts from, as a UI rectangle's anchors do.
class TransformAnchor {
public:
    /// In the parent's frame. Whoever changes the answer calls `Transform::Invalidate`.
    virtual Vector3 AnchorPoint() const = 0;

protected:
    ~TransformAnchor() = default;
};

/// Where an object is, in its parent's frame and in the world. Every object has exactly one.
class Transform final : public Component {
public:
    Vector3 localPosition() const { return _anchor ? _anchor->AnchorPoint() + _offset : _offset; }
    const Quaternion& localRotation() const { return _localRotation; }
    Vector3 localEulerAngles() const { return ToEuler(_localRotation); }
    const Vector3& localScale() const { return _localScale; }

    void SetLocalPosition(const Vector3& position);
    void SetLocalRotation(const Quaternion& rotation);
    void SetLocalEulerAngles(const Vector3& angles) { SetLocalRotation(FromEuler(angles)); }
    void SetLocalScale(const Vector3& scale);

    Vector3 position() const { return Vector3{localToWorld()[3]}; }
    const Quaternion& rotation() const { return Refreshed()._worldRotation; }
    Vector3 eulerAngles() const { return ToEuler(rotation()); }

    /// The product of the scales down to here; exact unless a rotation lies under an uneven scale.
    const Vector3& worldScale() const { return Refreshed()._worldScale; }
    const Matrix& localToWorld() const { return Refreshed()._localToWorld; }

    void SetPosition(const Vector3& position);
    void SetRotation(const Quaternion& rotation);
    void SetEulerAngles(const Vector3& angles) { SetRotation(FromEuler(angles)); }
    void SetPositionAndRotation(Vector3 position, Quaternion rotation);
    void SetWorldScale(const Vector3& scale);

    Vector3 right() const { return rotation() * kRight; }
    Vector3 up() const { return rotation() * kUp; }
    Vector3 forward() const { return rotation() * kForward; }
    void SetForward(const Vector3& forward) { SetRotation(LookRotation(forward)); }

    /// Turns by Euler angles about its own axes.
    void Rotate(const Vector3& angles) { SetLocalRotation(_localRotation * FromEuler(angles)); }

    // Points are scaled, rotated and moved; directions are only rotated. An axis of scale 0 maps back to 0.
    Vector3 TransformPoint(const Vector3& local) const { return MultiplyPoint(localToWorld(), local); }
    Vector3 InverseTransformPoint(const Vector3& world) const;
    Vector3 TransformDirection(const Vector3& local) const { return rotation() * local; }
    Vector3 InverseTransformDirection(const Vector3& world) const { return Inverse(rotation()) * world; }

    /// Absent at the top of a scene.
    Ref<Transform> parent() const;

    /// Becomes the last child of `parent`; with none, goes to the top of the tree.
    void SetParent(Ref<Transform> parent, bool keepsWorldPose = true);
    int childCount() const;
    Ref<Transform> child(int index) const;
    int siblingIndex() const;

    /// The index is clamped.
    void SetSiblingIndex(int index);
    void SetAsLastSibling();

    /// The local position less the anchor point: what `at:` sets in a data file.
    const Vector3& offset() const { return _offset; }
    void SetOffset(const Vector3& offset);

    // An anchor or a watcher takes itself off before it is freed.
    void SetAnchor(const TransformAnchor* anchor);
    void AddWatcher(TransformWatcher* watcher) { _watchers.push_back(watcher); }
    void RemoveWatcher(TransformWatcher* watcher) { std::erase(_watchers, watcher); }

    /// Marks the world pose of this transform, and of all below it, as out of date.
    void Invalidate();

private:
    const Transform* above() const;

    const Transform& Refreshed() const {
        if (_isStale) {
            Refresh();
        }
        return *this;
    }

    void Refresh() const;

    Vector3 _offset;
    Quaternion _localRotation;
    Vector3 _localScale{1.f};
    const TransformAnchor* _anchor = nullptr;
    std::vector<TransformWatcher*> _watchers;

    mutable bool _isStale = true;  ///< When set, it is set on every descendant too.
    mutable Matrix _localToWorld;
    mutable Quaternion _worldRotation;
    mutable Vector3 _worldScale;
};

}  // namespace Platform
