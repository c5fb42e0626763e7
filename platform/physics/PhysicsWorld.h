#pragma once

#include <array>
#include <memory>
#include <vector>

#include "platform/core/Roster.h"
#include "platform/physics/Physics.h"

namespace Platform {

class Body;
class ColliderTree;
class Dynamics;
class TouchLedger;

/// Every enabled collider and body. Game code asks `Physics`; this is for the engine, the motor and the components.
///
/// A physics step is `BeginStep`, the components, the movers and motors, then `FinishStep`. A collider that stands
/// still costs nothing in it.
class PhysicsWorld {
public:
    PhysicsWorld();
    ~PhysicsWorld();

    static PhysicsWorld& Get();

    /// Puts the stepped poses back into the transforms.
    void BeginStep();

    /// Moves the bodies, then sends the contact and trigger notices.
    void FinishStep();

    /// After a frame's steps: puts into the transforms the poses that lie `fraction` of the way through the last step.
    void Interpolate(float fraction);

    /// Those whose bounds touch `region`. The list is reused by the next query.
    std::vector<Collider*>& CollidersIn(const Bounds& region, LayerMask layers, Triggers triggers);

    /// The solid colliders in `region` that can block `collider`, in the same list.
    std::vector<Collider*>& ObstaclesFor(const Collider& collider, const Bounds& region);

    /// Whether the layers of two colliders let them touch.
    bool Meet(const Collider& one, const Collider& other) const;
    void IgnoreLayerCollision(int layer, int otherLayer);

    /// Says that two solid colliders touch in this step. The normal and the impulse are as `one` feels them.
    void ReportContact(Collider& one, Collider& other, const Vector3& point, const Vector3& normal,
                       const Vector3& impulse);

    /// Makes whatever `collider` touches next a new contact.
    void ForgetContacts(const Collider& collider);

    // For the components.

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void NoteMoved(Collider& collider);
    void Add(Body& body);
    void Remove(Body& body);
    void NoteChanged(Body& body);
    /// Makes ready a body that has just stopped being kinematic, in the frame that frees it and not in its first step.
    void NoteFreed(Body& body);

private:
    ColliderTree& TreeOf(const Collider& collider);
    void RefreshTrees();
    void SenseTriggers(Collider& sensor, const Vector3& motion);

    std::unique_ptr<ColliderTree> _solids;
    std::unique_ptr<ColliderTree> _triggers;
    std::unique_ptr<TouchLedger> _touches;
    std::unique_ptr<Dynamics> _dynamics;
    Roster<Body> _bodies;
    std::vector<Ref<Collider>> _moved;
    std::vector<Collider*> _found;
    std::array<LayerMask, 32> _ignoredBy{};
    uint32_t _lastSerial = 0;
};

}  // namespace Platform
