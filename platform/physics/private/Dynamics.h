#pragma once

#include <memory>
#include <vector>

#include "platform/math/Bounds.h"

class btTransform;

namespace Platform {

class Body;
class Collider;
class PhysicsWorld;

/// Simulates the free bodies with Bullet. It holds only those, and a stand-in for each collider that one of them has
/// come near, so a level without debris costs nothing. Stand-ins stay until their collider changes or room is needed,
/// so that debris that comes that way again costs no memory. A `Body` keeps its own state: anything here can be
/// forgotten and is made again when it is needed.
class Dynamics {
public:
    explicit Dynamics(PhysicsWorld& world);
    ~Dynamics();

    /// Makes Bullet's object for a body that is to be simulated, ahead of its first step, and stand-ins for what it
    /// is likely to meet soon.
    void Admit(Body& body);

    /// Hands over what has been done to a body since the last step.
    void Prepare(Body& body);

    /// Moves the prepared bodies and reports their contacts.
    void Step();

    void Forget(const Body& body);
    void Forget(const Collider& collider);

    /// Takes a body out of the simulation after a change, but keeps its object to use again if it still fits when the
    /// body is next simulated. A ragdoll or a ball that is held and freed again then costs no memory.
    void Park(const Body& body);

private:
    struct Bullet;
    struct Rigid;
    struct StandIn;

    /// Null when there is no room for another.
    Rigid* RigidOf(Body& body);
    Rigid& Enter(std::unique_ptr<Rigid> entering);
    static btTransform PlaceOf(const Rigid& rigid, const Collider& part);
    static bool StillFits(const Rigid& rigid);
    void AddStandInsNear(const Body& body, float reach);
    bool HasRoom() const;
    /// Gives up the oldest stand-in when the simulation is full. Whether there is room now.
    bool MakeRoom();
    void MoveStandIns();
    void WakeAll();
    void ReportContacts();

    PhysicsWorld& _world;
    std::vector<std::unique_ptr<Rigid>> _rigids;
    std::vector<std::unique_ptr<Rigid>> _parked;  ///< Of kinematic bodies, out of Bullet's world.
    std::vector<std::unique_ptr<StandIn>> _standIns;
    std::vector<std::unique_ptr<StandIn>> _spareStandIns;  ///< Out of Bullet's world.
    bool _hasSaidFull = false;
    std::unique_ptr<Bullet> _bullet;  ///< Last, because it reaches into the others as it goes.
};

}  // namespace Platform
