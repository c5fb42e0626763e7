/*
 * Keeps solid and trigger colliders in two trees, runs the physics step over the bodies and
 * gathers what touched. Moved colliders are only noted, and their leaves are brought up to date
 * when a query or a trigger check next needs the trees. Those lookups share one result list, so
 * each of them overwrites the one before. Free bodies are handed to Dynamics, and contacts and
 * overlaps collect in the ledger until the step ends.
 */
#include "platform/physics/PhysicsWorld.h"

#include <utility>

#include "platform/core/RunState.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/private/ColliderTree.h"
#include "platform/physics/private/Dynamics.h"
#include "platform/physics/private/TouchLedger.h"

namespace Platform {

PhysicsWorld::PhysicsWorld()
    : _solids(std::make_unique<ColliderTree>()),
      _triggers(std::make_unique<ColliderTree>()),
      _touches(std::make_unique<TouchLedger>()),
      _dynamics(std::make_unique<Dynamics>(*this)) {
    constexpr size_t kPlenty = 256;
    _found.reserve(kPlenty);
    _moved.reserve(kPlenty);
}

PhysicsWorld::~PhysicsWorld() = default;

PhysicsWorld& PhysicsWorld::Get() {
    return RunState<PhysicsWorld>::Get();
}

void PhysicsWorld::BeginStep() {
    _bodies.ForEach([](Body& body) {
        if (body.isStepped()) {
            body._pose.BeginStep(*body.transform());
        }
    });
}

// Each simulated body is prepared before the one shared simulation step. Triggers are sensed after
// it, when the bodies' final poses are known, and the notices go out last, once the whole step's
// touches are in the ledger.
void PhysicsWorld::FinishStep() {
    _bodies.ForEach([this](Body& body) {
        if (body.isSimulated()) {
            _dynamics->Prepare(body);
        }
    });
    _dynamics->Step();

    _bodies.ForEach([this](Body& body) {
        if (body.driver() == Body::Driver::Mover) {
            return;
        }
        const Vector3 motion = body._pose.current().position - body._pose.previous().position;
        for (Collider* collider : body._colliders) {
            SenseTriggers(*collider, motion);
        }
    });
    _touches->SendNotices();
}

void PhysicsWorld::Interpolate(float fraction) {
    _bodies.ForEach([fraction](Body& body) {
        if (body.isStepped()) {
            body._pose.Interpolate(*body.transform(), fraction);
        }
    });
}

std::vector<Collider*>& PhysicsWorld::CollidersIn(const Bounds& region, LayerMask layers, Triggers triggers) {
    RefreshTrees();
    _found.clear();
    _solids->Collect(region, _found);
    if (triggers == Triggers::Include) {
        _triggers->Collect(region, _found);
    }
    // A moved collider's leaf is larger than its bounds, so the trees return some that are only
    // near; the exact bounds weed them out.
    std::erase_if(_found, [&](const Collider* collider) {
        return !layers.Contains(collider->layer()) || !collider->bounds().Overlaps(region);
    });
    return _found;
}

std::vector<Collider*>& PhysicsWorld::ObstaclesFor(const Collider& collider, const Bounds& region) {
    // Narrows the shared list in place, which is why `_found` can be returned. A caller that runs
    // another query while walking it loses its place.
    std::erase_if(CollidersIn(region, collider._meets, Triggers::Ignore),
                  [&](const Collider* other) { return !Meet(collider, *other); });
    return _found;
}

// Parts of one body never meet. Otherwise both colliders' own masks must accept the other's layer,
// while one look at the ignore table is enough because it is filled in both directions.
bool PhysicsWorld::Meet(const Collider& one, const Collider& other) const {
    const bool areParts = &one == &other || (one.body() && one.body() == other.body());
    return !areParts && one._meets.Contains(other.layer()) && other._meets.Contains(one.layer()) &&
           !_ignoredBy[static_cast<size_t>(one.layer())].Contains(other.layer());
}

void PhysicsWorld::IgnoreLayerCollision(int layer, int otherLayer) {
    // Layers run from 0 to 31; `at` throws for one outside the table.
    _ignoredBy.at(static_cast<size_t>(layer)).bits |= LayerMask::Only(otherLayer).bits;
    _ignoredBy.at(static_cast<size_t>(otherLayer)).bits |= LayerMask::Only(layer).bits;
}

void PhysicsWorld::ReportContact(Collider& one, Collider& other, const Vector3& point, const Vector3& normal,
                                 const Vector3& impulse) {
    _touches->AddContact(one, other, point, normal, impulse);
}

void PhysicsWorld::ForgetContacts(const Collider& collider) {
    _touches->ForgetContacts(collider);
}

void PhysicsWorld::Add(Collider& collider) {
    collider._leaf = TreeOf(collider).Insert(collider, collider.bounds());
    // Serials start at 1, as 0 marks a collider that is not in the world.
    collider._serial = ++_lastSerial;
    if (Body* body = collider.body()) {
        body->_colliders.push_back(&collider);
        NoteChanged(*body);
    }
}

// Removing twice does no harm, since the leaf is cleared the first time. The tree is chosen by
// `isTrigger`, so that must still answer as it did in `Add`.
void PhysicsWorld::Remove(Collider& collider) {
    if (!collider._leaf) {
        return;
    }
    TreeOf(collider).Remove(static_cast<btDbvtNode*>(collider._leaf));
    collider._leaf = nullptr;
    collider._serial = 0;
    collider._isShapeStale = true;
    _dynamics->Forget(collider);
    if (Body* body = collider.body()) {
        std::erase(body->_colliders, &collider);
        NoteChanged(*body);
    }
}

void PhysicsWorld::NoteMoved(Collider& collider) {
    // The flag lists a collider once, however often it moves before the next refresh.
    if (!std::exchange(collider._isLeafStale, true)) {
        _moved.push_back(&collider);
    }
}

void PhysicsWorld::Add(Body& body) {
    _bodies.Add(body);
}

void PhysicsWorld::Remove(Body& body) {
    _bodies.Remove(body);
    _dynamics->Forget(body);
}

// Parking takes the body's object out of the simulation. When the body is next prepared, the
// object is used again if it still fits the colliders, and otherwise built anew.
void PhysicsWorld::NoteChanged(Body& body) {
    _dynamics->Park(body);
}

void PhysicsWorld::NoteFreed(Body& body) {
    _dynamics->Admit(body);
}

ColliderTree& PhysicsWorld::TreeOf(const Collider& collider) {
    return collider.isTrigger() ? *_triggers : *_solids;
}

void PhysicsWorld::RefreshTrees() {
    for (const Ref<Collider>& moved : _moved) {
        // A collider may have been destroyed or removed since it was noted: the first gives null
        // here, the second has no leaf.
        if (Collider* collider = moved.get()) {
            collider->_isLeafStale = false;
            if (collider->_leaf) {
                TreeOf(*collider).Move(static_cast<btDbvtNode*>(collider->_leaf), collider->bounds());
            }
        }
    }
    _moved.clear();
}

// The whole of the step's motion counts, so that nothing is fast enough to slip through. A sensor that is not round
// is taken as the capsule inside it.
void PhysicsWorld::SenseTriggers(Collider& sensor, const Vector3& motion) {
    RefreshTrees();
    const Capsule now = sensor.shape().AsCapsule();
    // The sensor is already at the end of its motion, so the region reaches back to where it
    // began.
    const Bounds region = now.SweptBounds(-motion);
    _found.clear();
    _triggers->Collect(region, _found);
    // A trigger senses solids as well as other triggers; a solid senses triggers alone.
    if (sensor.isTrigger()) {
        _solids->Collect(region, _found);
    }
    for (Collider* other : _found) {
        const ConvexShape& shape = other->shape();
        if (!shape.bounds().Overlaps(region) || !Meet(sensor, *other)) {
            continue;
        }
        // Either the sensor ends the step inside, or it passed through: a ball of radius 0.1 that
        // moves 2 m across a thin trigger overlaps it at neither end, but the sweep finds it. For
        // a trigger it was in already only the end counts, or the sweep from inside could report
        // one it has just left.
        if (shape.SeparationFrom(now).distance <= 0.f ||
            (!_touches->WasInTrigger(sensor, *other) && shape.Sweep(now.Moved(-motion), motion))) {
            _touches->AddOverlap(sensor, *other);
        }
    }
}

}  // namespace Platform
