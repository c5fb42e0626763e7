#pragma once

#include <memory>
#include <vector>

#include "platform/math/Bounds.h"

namespace Platform {

class Body;
class Collider;
class PhysicsWorld;

/// Simulates the free bodies with Bullet. It holds only those, and a stand-in for each collider that one of them has
/// come near, so a level without debris costs nothing. A `Body` keeps its own state: anything here can be forgotten
/// and is made again when it is needed.
class Dynamics {
public:
    explicit Dynamics(PhysicsWorld& world);
    ~Dynamics();

    /// Makes Bullet's object for a body that is to be simulated, ahead of its first step.
    void Admit(Body& body) { RigidOf(body); }

    /// Hands over what has been done to a body since the last step.
    void Prepare(Body& body);

    /// Moves the prepared bodies and reports their contacts.
    void Step();

    void Forget(const Body& body);
    void Forget(const Collider& collider);

private:
    struct Bullet;
    struct Rigid;
    struct StandIn;

    Rigid& RigidOf(Body& body);
    void AddStandInsNear(const Body& body);
    bool HasRoom() const;
    void MoveStandIns();
    void WakeAll();
    void ReportContacts();

    PhysicsWorld& _world;
    std::vector<std::unique_ptr<Rigid>> _rigids;
    std::vector<std::unique_ptr<StandIn>> _standIns;
    std::unique_ptr<Bullet> _bullet;  ///< Last, because it reaches into the others as it goes.
};

}  // namespace Platform
