/*
 * Gives an object a shape in the world and keeps it in line with the transform, working only when
 * asked. Enabling finds the body, registers with the world and starts to watch the transform. A
 * move just marks the shape stale, and the next read of shape() refreshes it. The refresh calls
 * the subclass's BuildShape if the scale has changed, and otherwise only places the shape it has.
 */
#include "platform/physics/Collider.h"

#include <algorithm>

#include "platform/fields/Fields.h"
#include "platform/physics/Body.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {
namespace {

const Registration<BoxCollider, SphereCollider, CapsuleCollider, ConvexCollider, CylinderCollider> kRegistration;

/// An object scaled to nothing still needs a shape with an inside.
constexpr float kLeastScale = 1e-2f;

}  // namespace

void Collider::Describe(Fields<Collider>& fields) {
    fields.Add("_isTrigger", &Collider::_isTrigger);
    fields.Add("_meets", &Collider::_meets);
    fields.Add("_center", &Collider::_center);
}

void Collider::SetIsTrigger(bool isTrigger) {
    if (isTrigger == _isTrigger) {
        return;
    }
    const bool wasEnabled = enabled();
    // The flag changes while the collider is out of the world, which thus sees it leave as one
    // kind and enter as the other. A collider that was disabled stays so.
    SetEnabled(false);
    _isTrigger = isTrigger;
    SetEnabled(wasEnabled);
}

void Collider::OnAttach() {
    _owner = sceneObject().get();
}

void Collider::OnEnable() {
    _body = GetComponentInParent<Body>();
    _isShapeStale = true;
    PhysicsWorld::Get().Add(*this);
    transform()->AddWatcher(this);
}

void Collider::OnDisable() {
    transform()->RemoveWatcher(this);
    PhysicsWorld::Get().Remove(*this);
}

void Collider::Reshape() {
    // RefreshShape clamps scales above zero, so -1 matches none of them and the next read rebuilds
    // the shape even at an unchanged scale.
    _builtScale = Vector3{-1.f};
    OnTransformMoved();
}

void Collider::OnTransformMoved() {
    _isShapeStale = true;
    if (_leaf) {
        PhysicsWorld::Get().NoteMoved(*this);
    }
}

void Collider::RefreshShape() const {
    const Transform& place = *_owner->transform();
    Vector3 scale = place.worldScale();
    for (int axis = 0; axis < 3; ++axis) {
        // A mirrored scale of -2 builds the same shape as 2.
        scale[axis] = std::max(std::abs(scale[axis]), kLeastScale);
    }
    // Differences up to about 1e-5 count as rounding, so that mere turning does not rebuild the
    // shape.
    if (SquaredLength(scale - _builtScale) > 1e-10f) {
        _shape = BuildShape(scale);
        _builtScale = scale;
        ++_shapeVersion;
    }
    _shape.Place(place.TransformPoint(_center), place.rotation());
    _isShapeStale = !_leaf;  // Only a collider in the world hears that its object has moved.
}

void BoxCollider::Describe(Fields<BoxCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("_size", &BoxCollider::_size);
}

ConvexShape BoxCollider::BuildShape(const Vector3& scale) const {
    return ConvexShape::Box(_size * scale / 2.f);
}

void SphereCollider::Describe(Fields<SphereCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("_radius", &SphereCollider::_radius);
}

ConvexShape SphereCollider::BuildShape(const Vector3& scale) const {
    return ConvexShape::Round({{}, {}, _radius * std::max({scale.x, scale.y, scale.z})});
}

void CapsuleCollider::Describe(Fields<CapsuleCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("_radius", &CapsuleCollider::_radius);
    fields.Add("_height", &CapsuleCollider::_height);
}

void CapsuleCollider::SetCapsule(const Vector3& center, float radius, float height) {
    _center = center;
    _radius = radius;
    _height = height;
    Reshape();
}

ConvexShape CapsuleCollider::BuildShape(const Vector3& scale) const {
    const float radius = _radius * std::max(scale.x, scale.z);
    // From the center to the middle of each cap. A radius of 0.5 and a height of 2 at scale 1 give
    // 0.5; a height below the diameter gives 0 and leaves a sphere.
    const Vector3 reach = kUp * std::max(0.f, _height * scale.y / 2.f - radius);
    return ConvexShape::Round({-reach, reach, radius});
}

void ConvexCollider::Describe(Fields<ConvexCollider>& fields) {
    fields.Base<Collider>();
    fields.Add("_points", &ConvexCollider::_points);
}

ConvexShape ConvexCollider::BuildShape(const Vector3& scale) const {
    // Scales a copy, because each rebuild starts from the unscaled points.
    std::vector<Vector3> points = _points;
    for (Vector3& point : points) {
        point *= scale;
    }
    return ConvexShape::Hull(points);
}

ConvexShape CylinderCollider::BuildShape(const Vector3& scale) const {
    constexpr int kSides = 24;
    std::vector<Vector3> points;
    for (int side = 0; side < kSides; ++side) {
        const float angle = 2.f * kPi * static_cast<float>(side) / kSides;
        for (const float end : {-1.f, 1.f}) {
            // Sine, cosine and end reach 1 from the middle, hence the halving: a scale of (2, 3,
            // 2) gives a radius of 1 and a height of 3.
            points.push_back(Vector3{std::sin(angle), end, std::cos(angle)} * scale / 2.f);
        }
    }
    return ConvexShape::Hull(points);
}

}  // namespace Platform
