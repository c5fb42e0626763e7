#pragma once

// Colliders give objects a shape that can be stood on, hit and found. Each follows its object's world pose and scale.
//
//     BoxCollider: {_size: [1, 1, 1]}
//     SphereCollider: {_radius: 2, _isTrigger: true}
//
// A trigger blocks nothing. It notices, and is noticed by, colliders that belong to a `Body`, which every character
// has. Notices go to the components on a collider's object and on its body's.

#include <vector>

#include "platform/physics/ConvexShape.h"
#include "platform/scene/Layers.h"
#include "platform/scene/Transform.h"

namespace Platform {

class Body;

class Collider : public Component, private TransformWatcher {
public:
    static void Describe(Fields<Collider>& fields);

    bool isTrigger() const { return _isTrigger; }
    void SetIsTrigger(bool isTrigger);

    /// The body on this object or its nearest ancestor, if there is one.
    Body* body() const { return _body.get(); }

    /// As it is in the world now.
    const ConvexShape& shape() const {
        if (_isShapeStale) [[unlikely]] {
            RefreshShape();
        }
        return _shape;
    }

    const Bounds& bounds() const { return shape().bounds(); }
    int layer() const { return _owner->layer(); }
    const std::string& tag() const { return _owner->tag(); }

protected:
    void OnAttach() override;
    void OnEnable() override;
    void OnDisable() override;

    /// The shape in the object's frame, at that world scale.
    virtual ConvexShape BuildShape(const Vector3& scale) const = 0;

    /// For a subclass whose dimensions have changed.
    void Reshape();

    Vector3 _center;

private:
    friend class Dynamics;
    friend class PhysicsWorld;
    friend class TouchLedger;

    void OnTransformMoved() override;
    void RefreshShape() const;

    bool _isTrigger = false;
    LayerMask _meets = LayerMask::Everything();  ///< Two colliders touch only if each meets the other's layer.

    const SceneObject* _owner = nullptr;
    Ref<Body> _body;

    // The world's bookkeeping.
    void* _leaf = nullptr;
    uint32_t _serial = 0;  ///< New each time the collider is enabled, so that its touches begin afresh.
    bool _isLeafStale = false;

    mutable bool _isShapeStale = true;
    mutable uint32_t _shapeVersion = 0;  ///< Rises with each new size.
    mutable Vector3 _builtScale{-1.f};
    mutable ConvexShape _shape;
};

class BoxCollider final : public Collider {
public:
    static void Describe(Fields<BoxCollider>& fields);

    const Vector3& size() const { return _size; }
    const Vector3& center() const { return _center; }

private:
    ConvexShape BuildShape(const Vector3& scale) const override;

    Vector3 _size{1.f};
};

/// Stays round: the largest of the three scales counts.
class SphereCollider final : public Collider {
public:
    static void Describe(Fields<SphereCollider>& fields);

    float radius() const { return _radius; }

private:
    ConvexShape BuildShape(const Vector3& scale) const override;

    float _radius = 0.5f;
};

/// Upright in its object's frame.
class CapsuleCollider final : public Collider {
public:
    static void Describe(Fields<CapsuleCollider>& fields);

    float radius() const { return _radius; }
    float height() const { return _height; }
    const Vector3& center() const { return _center; }
    void SetCapsule(const Vector3& center, float radius, float height);

private:
    ConvexShape BuildShape(const Vector3& scale) const override;

    float _radius = 0.5f;
    float _height = 2.f;  ///< From tip to tip.
};

/// The smallest convex solid around some points.
class ConvexCollider final : public Collider {
public:
    static void Describe(Fields<ConvexCollider>& fields);

private:
    ConvexShape BuildShape(const Vector3& scale) const override;

    std::vector<Vector3> _points;
};

/// An upright cylinder one unit high and one across, as a prism of many sides.
class CylinderCollider final : public Collider {
private:
    ConvexShape BuildShape(const Vector3& scale) const override;
};

}  // namespace Platform
