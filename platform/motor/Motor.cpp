/*
 * Runs the character's physics step around a CapsuleWalker, which holds the working pose and the
 * character's own velocity. StepAll first lets riders follow their platforms, then has the motors
 * push out of overlaps, find the ground, ask the controller for rotation and velocity, and move.
 * BeginWalk has to come before the walker's sweeps, since it hands over the capsule and gathers
 * the surroundings. ShareMomentum follows both the ground probe and the move, converting the
 * velocity whenever the character boards or leaves a platform.
 */
#include "platform/motor/Motor.h"

#include <algorithm>
#include <utility>

#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Roster.h"
#include "platform/core/RunState.h"
#include "platform/fields/Fields.h"
#include "platform/motor/Mover.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {
namespace {

const Registration<Motor> kRegistration;

constexpr float kStep = Clock::kPhysicsStep;

}  // namespace

void Motor::Describe(Fields<Motor>& fields) {
    fields.Add("_steepestSlope", &Motor::_steepestSlope);
}

float Motor::capsuleRadius() const {
    return capsule().radius();
}

float Motor::capsuleHeight() const {
    return capsule().height();
}

float Motor::capsuleCenterHeight() const {
    return capsule().center().y;
}

void Motor::SetCapsule(float radius, float height, float centerHeight) {
    capsule().SetCapsule(kUp * centerHeight, radius, height);
}

Vector3 Motor::TangentToSurface(const Vector3& direction, const Vector3& normal) const {
    return _walker.AlongSurface(direction, normal);
}

void Motor::Place(const Vector3& position, const Quaternion& rotation) {
    const Pose pose{position, Normalized(rotation)};
    _walker.position = pose.position;
    _walker.SetRotation(pose.rotation);
    _walker.velocity = _carrierVelocity = {};
    _walker.LeaveFloor();
    _grounding = {};
    _moveOrder.reset();
    _ungroundTime = 0.f;
    // Before OnWake there is no body yet: the transform takes the pose, and OnWake reads it from
    // there.
    if (_body) {
        _body->pose().JumpTo(*transform(), pose);
        PhysicsWorld::Get().ForgetContacts(capsule());
    } else {
        transform()->SetPositionAndRotation(pose.position, pose.rotation);
    }
    eventPlaced.Raise();
}

// Everyone is carried before anyone walks, so that two riders of one platform see each other where they are.
void Motor::StepAll() {
    for (void (Motor::*stage)() : {&Motor::Ride, &Motor::Step}) {
        RunState<Roster<Motor>>::Get().ForEach([stage](Motor& motor) {
            if (motor._controller) {
                RunGuarded(&motor, [&] { (motor.*stage)(); });
            }
        });
    }
}

void Motor::OnWake() {
    _body = GetComponent<Body>();
    if (!_body || !GetComponent<CapsuleCollider>()) {
        SetEnabled(false);
        throw std::logic_error("a Motor needs a Body and a CapsuleCollider on its object");
    }
    _body->SetDriver(Body::Driver::Motor);
    _walker.steepestSlope = _steepestSlope;
    _walker.position = transform()->position();
    _walker.SetRotation(transform()->rotation());
}

void Motor::OnEnable() {
    capsule().SetEnabled(true);
    RunState<Roster<Motor>>::Get().Add(*this);
}

void Motor::OnDisable() {
    RunState<Roster<Motor>>::Get().Remove(*this);
    capsule().SetEnabled(false);
}

// Looked up at first use, so that the capsule can be measured or resized before OnWake.
CapsuleCollider& Motor::capsule() const {
    if (!_capsule) {
        _capsule = GetComponent<CapsuleCollider>();
    }
    return *_capsule;
}

// Null unless the floor's collider is still active and its body is driven as a Mover. That driver
// check is what permits the static_cast, which tests nothing itself.
const Mover* Motor::carrier() const {
    const Collider* floor = _walker.floor();
    const Body* body = floor && floor->isActiveAndEnabled() ? floor->body() : nullptr;
    return body && body->driver() == Body::Driver::Mover ? static_cast<const Mover*>(body) : nullptr;
}

void Motor::BeginWalk() {
    CapsuleCollider& own = capsule();
    // The offset is scaled here and turned by the walker: a centre 0.9 up at scale 2 shifts the
    // capsule by 1.8.
    const Capsule local = own.shape().round().Moved(own.center() * transform()->worldScale());
    _walker.Begin(own, *_controller, local, kStep);
}

void Motor::Ride() {
    const Pose pose{_body->position(), _body->rotation()};
    // Publish gave the body the walker's pose, so a difference means that something else moved it.
    // Place also leaves the floor, so nothing carries the character in this stage.
    if (pose != Pose{_walker.position, _walker.rotation()}) {
        Place(pose.position, pose.rotation);
    }
    if (const Mover* platform = carrier()) {
        BeginWalk();
        _walker.Ride(platform->Carry(pose.position) - pose.position);
        if (const Vector3 turned = platform->Turn(forward()); turned != forward()) {
            // Flattened against the character's own up, so that a tilting platform changes its
            // heading but never tips it over.
            _walker.SetRotation(LookRotation(ProjectOnPlane(turned, up()), up()));
        }
        Publish();
    }
}

void Motor::Step() {
    IMotorController& controller = *_controller;
    controller.BeforeStep(kStep);

    BeginWalk();
    if (_solvesCollisions) {
        _walker.PushOut();
    }
    // Taking the order clears it, so it lasts one step. The velocity is restored afterwards
    // because walls met on the way would cut it.
    if (const auto goal = std::exchange(_moveOrder, std::nullopt)) {
        const Vector3 velocity = _walker.velocity;
        _walker.LeaveFloor();
        Move(*goal - _walker.position);
        _walker.velocity = velocity;
    }
    FindGround();
    controller.AfterGrounding(kStep);

    // The controller turns a copy, because SetRotation must also renew the up direction and the
    // turned capsule.
    Quaternion rotation = _walker.rotation();
    controller.StepRotation(rotation, kStep);
    _walker.SetRotation(Normalized(rotation));

    controller.StepVelocity(_walker.velocity, kStep);
    // Read before LeaveFloor, or ShareMomentum would miss the departure. Both flags come after
    // StepVelocity, so a ForceUnground made there already frees this move.
    const bool wasOnFloor = _walker.isOnFloor();
    const bool isHeldDown = _probesGround && _ungroundTime <= 0.f;
    if (!isHeldDown) {
        _walker.LeaveFloor();
    }
    Move(_walker.velocity * kStep);
    ShareMomentum(wasOnFloor);

    // Whoever keeps the last safe place must not be given one that is just past a ledge.
    if (isHeldDown && !_walker.isOnFloor() && _grounding.isStable) {
        // The probe's own result stays in _probedGrounding and becomes the next step's
        // _lastGrounding.
        _grounding = {};
    }
    Publish();
    controller.AfterStep(kStep);
}

void Motor::FindGround() {
    const bool wasOnFloor = _walker.isOnFloor();
    _lastGrounding = _probedGrounding;
    if (_probesGround && _ungroundTime <= 0.f) {
        _probedGrounding = _walker.ProbeGround();
    } else {
        _probedGrounding = {};
        _walker.LeaveFloor();
        // If a step took 0.02 s, ForceUnground(0.05) would skip three probes, going through 0.03
        // and 0.01 to -0.01.
        _ungroundTime -= kStep;
    }
    _grounding = _probedGrounding;
    ShareMomentum(wasOnFloor);
}

void Motor::Move(const Vector3& motion) {
    if (_solvesCollisions) {
        _walker.Move(motion, _probesGround && _ungroundTime <= 0.f);
    } else {
        _walker.position += motion;
    }
}

// A character leaves a platform with the platform's velocity, so that a jump on the spot comes down on the same spot.
// A sinking lift does not shorten the jump.
void Motor::ShareMomentum(bool wasOnFloor) {
    const Mover* platform = carrier();
    const Vector3 left = std::exchange(_carrierVelocity, platform ? platform->VelocityAt(_walker.position) : Vector3{});
    if (wasOnFloor && !_walker.isOnFloor()) {
        // Only the downward part is dropped: leaving a platform that moves at (2, -1, 0) adds (2,
        // 0, 0).
        _walker.velocity += left - up() * std::min(0.f, Dot(left, up()));
    } else if (!wasOnFloor && platform) {
        // Landing at 5 on a platform that moves at 2 the same way leaves 3 of its own. Stepping
        // from one floor to another changes only _carrierVelocity.
        _walker.velocity -= ProjectOnPlane(_carrierVelocity, up());
    }
}

void Motor::Publish() {
    _body->pose().MoveTo(*transform(), {_walker.position, _walker.rotation()});
    _body->SetVelocity(_walker.velocity + _carrierVelocity);
}

}  // namespace Platform
