#include "platform/physics/private/Dynamics.h"

#include <BulletCollision/CollisionDispatch/btSimulationIslandManager.h>
#include <btBulletDynamicsCommon.h>

#include <algorithm>
#include <cmath>
#include <optional>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/private/BulletMath.h"
#include "platform/scene/Transform.h"

namespace Platform {
namespace {

/// Bullet rounds every edge by this much; its default would make tiles bumpy.
constexpr float kMargin = 0.005f;
constexpr float kFriction = 0.8f;
constexpr float kTouching = 0.02f;
constexpr float kNearReach = 0.2f;  ///< Metres beyond a step's travel within which a body gets stand-ins.
/// Metres around a body just freed within which it gets stand-ins at once: a burst ragdoll's limbs seldom go further,
/// so what they meet is made in the frame that frees them and not as they tumble.
constexpr float kAdmitReach = 3.f;

/// The solid colliders that one of Bullet's objects stands for, in the order of its child shapes.
using Parts = std::vector<Collider*>;

const Parts& PartsOf(const btCollisionObject& object) {
    return *static_cast<const Parts*>(object.getUserPointer());
}

Collider& PartOf(const btCollisionObject& object, int index) {
    const Parts& parts = PartsOf(object);
    return *parts[parts.size() == 1 ? 0 : static_cast<size_t>(index)];
}

std::unique_ptr<btCollisionShape> MakeShape(const ConvexShape& shape) {
    if (shape.kind() == ConvexShape::Kind::Round) {
        return std::make_unique<btCapsuleShape>(shape.round().radius, Distance(shape.round().a, shape.round().b));
    }
    std::unique_ptr<btCollisionShape> made;
    if (shape.kind() == ConvexShape::Kind::Box) {
        made = std::make_unique<btBoxShape>(ToBullet(shape.localBounds().extents()));
    } else {
        made = std::make_unique<btConvexHullShape>(&shape.corners().front().x, static_cast<int>(shape.corners().size()),
                                                   static_cast<int>(sizeof(Vector3)));
    }
    made->setMargin(kMargin);
    return made;
}

bool IsAboutIdentity(const btTransform& transform) {
    constexpr float kNear = 1e-5f;  ///< Metres, and the part of a quaternion's real component.
    return transform.getOrigin().length2() < kNear * kNear && std::abs(transform.getRotation().w()) > 1.f - kNear;
}

class LayerFilter final : public btOverlapFilterCallback {
public:
    explicit LayerFilter(const PhysicsWorld& world) : _world(world) {}

    bool needBroadphaseCollision(btBroadphaseProxy* first, btBroadphaseProxy* second) const override {
        const auto& one = *static_cast<const btCollisionObject*>(first->m_clientObject);
        const auto& other = *static_cast<const btCollisionObject*>(second->m_clientObject);
        return !(one.isStaticObject() && other.isStaticObject()) && !PartsOf(one).empty() && !PartsOf(other).empty() &&
               _world.Meet(*PartsOf(one).front(), *PartsOf(other).front());
    }

private:
    const PhysicsWorld& _world;
};

/// Bullet's lists grow whenever the contacts or objects outnumber any before, which would be in the middle of play.
/// These make room for this many when the simulation starts; only a bigger pile-up grows them.
constexpr int kRoomForContacts = 128;
constexpr int kRoomForObjects = 256;  ///< Free bodies and stand-ins.
constexpr int kRoomForFreeBodies = 64;

/// Free bodies and stand-ins together. Bullet's broadphase has a place for each from the start, so that one that
/// comes and goes costs no memory; it holds no more.
constexpr size_t kMostObjects = 512;

/// Pairs of objects whose boxes overlap. Bullet's cache grows its hash table and links only inside an add that finds
/// the pairs full, and sizes them to the pairs' capacity; so all three are made this long here, while it is empty.
class RoomyPairCache final : public btHashedOverlappingPairCache {
public:
    RoomyPairCache() {
        constexpr int kRoomForPairs = 4 * kRoomForContacts;  // A power of two, as the hash is masked by it.
        getOverlappingPairArray().reserve(kRoomForPairs);
        for (btAlignedObjectArray<int>* table : {&m_hashTable, &m_next}) {
            table->resize(kRoomForPairs);
            for (int index = 0; index < kRoomForPairs; ++index) {
                (*table)[index] = BT_NULL_PAIR;
            }
        }
    }
};

class RoomyDispatcher final : public btCollisionDispatcher {
public:
    explicit RoomyDispatcher(btCollisionConfiguration* configuration) : btCollisionDispatcher(configuration) {
        m_manifoldsPtr.reserve(kRoomForContacts);
    }
};

class RoomySolver final : public btSequentialImpulseConstraintSolver {
public:
    RoomySolver() {
        constexpr int kFrictionsPerContact = 2;
        constexpr int kTwistsPerContact = 3;
        m_tmpSolverBodyPool.reserve(kRoomForFreeBodies + 1);  // Everything fixed shares the last.
        m_tmpSolverContactConstraintPool.reserve(kRoomForContacts);
        m_tmpSolverContactFrictionConstraintPool.reserve(kRoomForContacts * kFrictionsPerContact);
        m_tmpSolverContactRollingFrictionConstraintPool.reserve(kRoomForContacts * kTwistsPerContact);
        m_orderTmpConstraintPool.reserve(kRoomForContacts);
        m_orderFrictionConstraintPool.reserve(kRoomForContacts * kFrictionsPerContact);
    }
};

btDefaultCollisionConstructionInfo SmallPools() {
    btDefaultCollisionConstructionInfo info;
    info.m_defaultMaxPersistentManifoldPoolSize = info.m_defaultMaxCollisionAlgorithmPoolSize = 512;
    return info;
}

/// Bullet's island manager keeps its lists of an island's bodies and contacts to itself, and they grow with the biggest
/// island it has solved. Solving a made-up one as big as the rooms above, in a world of its own, makes that room.
void MakeRoomForIslands(btSimulationIslandManager& islands) {
    btDefaultCollisionConfiguration configuration{SmallPools()};
    btCollisionDispatcher dispatcher(&configuration);
    btSimpleBroadphase broadphase(kRoomForFreeBodies);
    btCollisionWorld world(&dispatcher, &broadphase, &configuration);
    // A row of balls, each touching the next two, gives an island with twice as many contacts as bodies.
    constexpr float kSpacing = 0.9f;
    btSphereShape ball(kSpacing * 1.2f);
    std::vector<std::unique_ptr<btCollisionObject>> row;
    for (int index = 0; index < kRoomForFreeBodies; ++index) {
        auto& free = *row.emplace_back(std::make_unique<btCollisionObject>());
        free.setCollisionShape(&ball);
        free.setCollisionFlags(0);  // Not static.
        free.getWorldTransform().setOrigin({static_cast<float>(index) * kSpacing, 0.f, 0.f});
        world.addCollisionObject(&free);
    }
    world.performDiscreteCollisionDetection();

    struct : btSimulationIslandManager::IslandCallback {
        void processIsland(btCollisionObject**, int, btPersistentManifold**, int, int) override {}
    } ignore;
    islands.updateActivationState(&world, &dispatcher);
    islands.storeIslandActivationState(&world);
    islands.buildAndProcessIslands(&dispatcher, &world, &ignore);
    for (const auto& free : row) {
        world.removeCollisionObject(free.get());
    }
}

}  // namespace

struct Dynamics::Bullet {
    explicit Bullet(const PhysicsWorld& physics) : filter(physics) {
        world.setForceUpdateAllAabbs(false);
        world.getPairCache()->setOverlapFilterCallback(&filter);
        // Islands are solved one by one rather than gathered into lists that grow.
        world.getSolverInfo().m_minimumSolverBatchSize = 1;
        world.getSimulationIslandManager()->getUnionFind().allocate(kRoomForObjects);
        MakeRoomForIslands(*world.getSimulationIslandManager());
    }

    LayerFilter filter;
    btDefaultCollisionConfiguration configuration{SmallPools()};
    RoomyDispatcher dispatcher{&configuration};
    RoomyPairCache pairs;
    btSimpleBroadphase broadphase{static_cast<int>(kMostObjects), &pairs};
    RoomySolver solver;
    btDiscreteDynamicsWorld world{&dispatcher, &broadphase, &solver, &configuration};
};

/// A free body. Bullet's object has its origin at the centre of mass.
struct Dynamics::Rigid {
    Body* body = nullptr;
    Vector3 centerOfMass;
    Pose pose;  ///< Of the body, as Bullet last knew it.
    bool isPlaced = false;
    Parts parts;
    std::vector<Ref<Collider>> partRefs;  ///< The parts again, to tell when one of them has been destroyed.
    std::vector<uint32_t> partVersions;   ///< Of the parts' shapes, when the object was made.
    std::vector<std::unique_ptr<btCollisionShape>> partShapes;
    btCompoundShape compound{false};
    btSphereShape point{kMargin};  ///< For a body without colliders.
    std::unique_ptr<btRigidBody> object;
};

/// Kept when it is given up, to stand in for another collider later: a box or a round shape, and the object, are made
/// again in place.
struct Dynamics::StandIn {
    btCollisionShape& TakeShapeOf(const ConvexShape& shape);

    Parts parts;
    uint32_t shapeVersion = 0;
    Pose pose;
    std::optional<btBoxShape> box;
    std::optional<btCapsuleShape> round;
    std::unique_ptr<btCollisionShape> hull;
    std::optional<btCollisionObject> object;
};

/// The same shape as `MakeShape` makes.
btCollisionShape& Dynamics::StandIn::TakeShapeOf(const ConvexShape& shape) {
    box.reset();
    round.reset();
    hull.reset();
    if (shape.kind() == ConvexShape::Kind::Round) {
        return round.emplace(shape.round().radius, Distance(shape.round().a, shape.round().b));
    }
    if (shape.kind() != ConvexShape::Kind::Box) {
        hull = MakeShape(shape);
        return *hull;
    }
    box.emplace(ToBullet(shape.localBounds().extents()));
    box->setMargin(kMargin);
    return *box;
}

Dynamics::Dynamics(PhysicsWorld& world) : _world(world) {
    _rigids.reserve(kRoomForFreeBodies);
    _parked.reserve(kRoomForFreeBodies);
    _standIns.reserve(kRoomForObjects);
    _spareStandIns.reserve(kRoomForObjects);
}

Dynamics::~Dynamics() = default;

void Dynamics::Prepare(Body& body) {
    const Pose pose{body.position(), body.rotation()};
    Rigid* const simulated = RigidOf(body);
    if (!simulated) {
        return;
    }
    Rigid& rigid = *simulated;
    btRigidBody& object = *rigid.object;
    const bool wasMoved = !rigid.isPlaced || pose != rigid.pose;
    if (wasMoved) {
        object.setCenterOfMassTransform(ToBullet(pose.position + pose.rotation * rigid.centerOfMass, pose.rotation));
        rigid.isPlaced = true;
    }
    if (wasMoved || body._angularImpulse != Vector3{} || body._velocity != FromBullet(object.getLinearVelocity())) {
        object.setLinearVelocity(ToBullet(body._velocity));
        object.setAngularVelocity(ToBullet(body._angularVelocity));
        object.applyTorqueImpulse(ToBullet(std::exchange(body._angularImpulse, {})));
        object.activate();
    }
    if (object.isActive()) {
        AddStandInsNear(body, Length(body._velocity) * Clock::kPhysicsStep + kNearReach);
    }
}

void Dynamics::Step() {
    if (_rigids.empty()) {
        return;
    }
    MoveStandIns();
    if (std::ranges::any_of(_rigids, [](const auto& rigid) { return rigid->object->isActive(); })) {
        _bullet->world.stepSimulation(Clock::kPhysicsStep, 0);
        for (const auto& rigid : _rigids) {
            const btTransform& placed = rigid->object->getWorldTransform();
            const Quaternion rotation = FromBullet(placed.getRotation());
            rigid->pose = {FromBullet(placed.getOrigin()) - rotation * rigid->centerOfMass, rotation};
            Body& body = *rigid->body;
            body._pose.MoveTo(*body.transform(), rigid->pose);
            body._velocity = FromBullet(rigid->object->getLinearVelocity());
            body._angularVelocity = FromBullet(rigid->object->getAngularVelocity());
        }
    }
    ReportContacts();
}

void Dynamics::Forget(const Body& body) {
    Park(body);
    if (const auto found = std::ranges::find(_parked, &body, &Rigid::body); found != _parked.end()) {
        _parked.erase(found);
    }
}

void Dynamics::Park(const Body& body) {
    const auto found = std::ranges::find(_rigids, &body, &Rigid::body);
    if (found != _rigids.end()) {
        _bullet->world.removeRigidBody((*found)->object.get());
        _parked.push_back(std::move(*found));
        _rigids.erase(found);
    }
}

void Dynamics::Forget(const Collider& collider) {
    const auto found = std::ranges::find_if(_standIns, [&](const auto& each) { return each->parts[0] == &collider; });
    if (found != _standIns.end()) {
        _bullet->world.removeCollisionObject(&*(*found)->object);
        _spareStandIns.push_back(std::move(*found));
        _standIns.erase(found);
        WakeAll();
    }
}

Dynamics::Rigid* Dynamics::RigidOf(Body& body) {
    if (const auto found = std::ranges::find(_rigids, &body, &Rigid::body); found != _rigids.end()) {
        return found->get();
    }
    if (!_bullet) {
        _bullet = std::make_unique<Bullet>(_world);
        // What debris meets first is mostly made as it is freed, but a tumble can reach more.
        constexpr int kRoomForNewStandIns = 32;
        for (int made = 0; made < kRoomForNewStandIns; ++made) {
            _spareStandIns.emplace_back(std::make_unique<StandIn>())->parts.reserve(1);
        }
    }

    for (Collider* collider : body._colliders) {
        Forget(*collider);
    }
    if (!MakeRoom()) {
        if (!std::exchange(_hasSaidFull, true)) {
            Log::Error("{}: more than {} free bodies at once; it and any more stand still", body.sceneObject()->Path(),
                       kMostObjects);
        }
        return nullptr;
    }
    if (const auto parked = std::ranges::find(_parked, &body, &Rigid::body); parked != _parked.end()) {
        std::unique_ptr<Rigid> rigid = std::move(*parked);
        _parked.erase(parked);
        if (StillFits(*rigid)) {
            rigid->isPlaced = false;
            return &Enter(std::move(rigid));
        }
    }

    auto made = std::make_unique<Rigid>();
    Rigid& rigid = *made;
    rigid.body = &body;
    rigid.centerOfMass = body.LocalCenterOfMass();
    for (Collider* collider : body._colliders) {
        if (!collider->isTrigger()) {
            rigid.parts.push_back(collider);
            rigid.partRefs.emplace_back(collider);
            rigid.partVersions.push_back(collider->_shapeVersion);
            rigid.partShapes.push_back(MakeShape(collider->shape()));
            rigid.compound.addChildShape(PlaceOf(rigid, *collider), rigid.partShapes.back().get());
        }
    }

    btRigidBody::btRigidBodyConstructionInfo info(body._mass, nullptr, &rigid.point,
                                                  ToBullet(Vector3{body._mass / 6.f}));
    if (!rigid.parts.empty()) {
        info.m_collisionShape = &rigid.compound;
        rigid.compound.calculateLocalInertia(body._mass, info.m_localInertia);
        info.m_rollingFriction = info.m_spinningFriction = 0.02f;
    }
    // A lone part that sits on the centre of mass collides as itself, which keeps its inertia. Bullet makes memory
    // for each pair of compounds that meet, and a ragdoll's limbs meet ever new things as they tumble.
    if (rigid.parts.size() == 1 && IsAboutIdentity(rigid.compound.getChildTransform(0))) {
        info.m_collisionShape = rigid.partShapes.front().get();
    }
    info.m_startWorldTransform = ToBullet(body.position(), body.rotation());
    info.m_linearDamping = body._drag;
    info.m_angularDamping = body._angularDrag;
    info.m_restitution = body._bounciness;
    info.m_friction = kFriction;
    info.m_linearSleepingThreshold = 0.2f;
    rigid.object = std::make_unique<btRigidBody>(info);
    rigid.object->setUserPointer(&rigid.parts);
    if (rigid.parts.empty()) {
        rigid.object->setActivationState(DISABLE_DEACTIVATION);
    }
    return &Enter(std::move(made));
}

Dynamics::Rigid& Dynamics::Enter(std::unique_ptr<Rigid> entering) {
    Rigid& rigid = *_rigids.emplace_back(std::move(entering));
    _bullet->world.addRigidBody(rigid.object.get());
    rigid.object->setGravity(ToBullet(rigid.body->_useGravity ? Body::kGravity : Vector3{}));
    return rigid;
}

/// Where a part sits on the body, from its centre of mass.
btTransform Dynamics::PlaceOf(const Rigid& rigid, const Collider& part) {
    const Transform& frame = *rigid.body->transform();
    const Quaternion toLocal = Inverse(frame.rotation());
    const ConvexShape& shape = part.shape();
    return ToBullet(toLocal * (shape.position() - frame.position()) - rigid.centerOfMass, toLocal * shape.rotation());
}

/// Whether a parked body's object still matches its colliders, which may have changed while it was kinematic.
bool Dynamics::StillFits(const Rigid& rigid) {
    constexpr float kNear = 1e-5f;  ///< Metres, and the part of a rotation.
    Body& body = *rigid.body;
    const btRigidBody& object = *rigid.object;
    if (Distance(rigid.centerOfMass, body.LocalCenterOfMass()) > kNear || object.getInvMass() != 1.f / body._mass ||
        object.getLinearDamping() != body._drag || object.getAngularDamping() != body._angularDrag ||
        object.getRestitution() != body._bounciness) {
        return false;
    }
    size_t index = 0;
    for (const Collider* collider : body._colliders) {
        if (collider->isTrigger()) {
            continue;
        }
        if (index == rigid.parts.size() || rigid.partRefs[index] != collider) {
            return false;
        }
        const btTransform now = PlaceOf(rigid, *collider);  // Brings the shape, and so its version, up to date.
        const btTransform was = rigid.compound.getChildTransform(static_cast<int>(index));
        if (rigid.partVersions[index] != collider->_shapeVersion) {
            return false;
        }
        if (was.getOrigin().distance(now.getOrigin()) > kNear ||
            std::abs(std::abs(was.getRotation().dot(now.getRotation())) - 1.f) > kNear) {
            return false;
        }
        ++index;
    }
    return index == rigid.parts.size();
}

void Dynamics::Admit(Body& body) {
    if (RigidOf(body)) {
        AddStandInsNear(body, kAdmitReach);
    }
}

void Dynamics::AddStandInsNear(const Body& body, float distance) {
    const Vector3 reach{distance};
    for (const Collider* part : body._colliders) {
        if (part->isTrigger()) {
            continue;
        }
        for (Collider* near : _world.ObstaclesFor(*part, {part->bounds().min - reach, part->bounds().max + reach})) {
            const bool isFree = near->body() && near->body()->isSimulated() && near->body()->isActiveAndEnabled();
            if (isFree || std::ranges::any_of(_standIns, [&](const auto& each) { return each->parts[0] == near; })) {
                continue;
            }
            if (!MakeRoom()) {
                continue;
            }
            const ConvexShape& shape = near->shape();
            if (_spareStandIns.empty()) {
                _spareStandIns.push_back(std::make_unique<StandIn>());
            }
            StandIn& standIn = *_standIns.emplace_back(std::move(_spareStandIns.back()));
            _spareStandIns.pop_back();
            standIn.parts = {near};
            standIn.shapeVersion = near->_shapeVersion;
            standIn.pose = {shape.position(), shape.rotation()};
            btCollisionObject& object = standIn.object.emplace();
            object.setCollisionShape(&standIn.TakeShapeOf(shape));
            object.setWorldTransform(ToBullet(shape.position(), shape.rotation()));
            object.setFriction(kFriction);
            object.setRestitution(1.f);  // Bullet multiplies the two sides' values.
            object.setUserPointer(&standIn.parts);
            object.setActivationState(ISLAND_SLEEPING);
            _bullet->world.addCollisionObject(&object);
        }
    }
}

bool Dynamics::HasRoom() const {
    return _rigids.size() + _standIns.size() < kMostObjects;
}

bool Dynamics::MakeRoom() {
    if (!HasRoom() && !_standIns.empty()) {
        Forget(*_standIns.front()->parts.front());  // The oldest stand-in is the likeliest to be left behind.
    }
    return HasRoom();
}

void Dynamics::MoveStandIns() {
    for (size_t index = _standIns.size(); index-- > 0;) {
        StandIn& standIn = *_standIns[index];
        const Collider& collider = *standIn.parts.front();
        const Pose pose{collider.shape().position(), collider.shape().rotation()};
        if (collider._shapeVersion != standIn.shapeVersion) {
            Forget(collider);
        } else if (pose != standIn.pose) {
            standIn.pose = pose;
            standIn.object->setWorldTransform(ToBullet(pose.position, pose.rotation));
            _bullet->world.updateSingleAabb(&*standIn.object);
            WakeAll();
        }
    }
}

void Dynamics::WakeAll() {
    for (const auto& rigid : _rigids) {
        if (rigid->object) {
            rigid->object->activate();
        }
    }
}

void Dynamics::ReportContacts() {
    for (int index = 0; index < _bullet->dispatcher.getNumManifolds(); ++index) {
        const btPersistentManifold& manifold = *_bullet->dispatcher.getManifoldByIndexInternal(index);
        const btManifoldPoint* touching = nullptr;
        float impulse = 0.f;
        for (int each = 0; each < manifold.getNumContacts(); ++each) {
            if (const btManifoldPoint& point = manifold.getContactPoint(each); point.getDistance() < kTouching) {
                touching = &point;
                impulse += point.getAppliedImpulse();
            }
        }
        if (touching) {
            const Vector3 normal = FromBullet(touching->m_normalWorldOnB);
            _world.ReportContact(PartOf(*manifold.getBody0(), touching->m_index0),
                                 PartOf(*manifold.getBody1(), touching->m_index1),
                                 FromBullet(touching->getPositionWorldOnB()), normal, normal * impulse);
        }
    }
}

}  // namespace Platform
