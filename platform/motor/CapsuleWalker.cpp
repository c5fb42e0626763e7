#include "platform/motor/CapsuleWalker.h"

#include <algorithm>

#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"

namespace Platform {
namespace {

constexpr float kSkin = CapsuleWalker::kSkin;
constexpr float kHitGap = 0.5f * kSkin;    ///< A sweep hits what would come this near.
constexpr float kTooNear = 0.75f * kSkin;  ///< Nearer than this, the capsule is pushed back out to the skin.
constexpr float kTouching = 2.f * kSkin;   ///< Nearer than this is a contact.
constexpr float kLeavingSpeed = 0.05f;     ///< Moving off a surface faster than this, it is not landing on it.
constexpr float kNoMotion = 1e-5f;

constexpr int kMaxSlides = 6;
constexpr int kMaxPushes = 8;
constexpr int kMaxLifts = 12;

bool IsEdge(const Vector3& contactNormal, const Vector3& surfaceNormal) {
    return Dot(contactNormal, surfaceNormal) < 0.9999f;
}

/// Without the part that goes into a plane.
Vector3 Clip(const Vector3& vector, const Vector3& normal) {
    return vector - normal * std::min(0.f, Dot(vector, normal));
}

bool GoesInto(const Vector3& vector, const Vector3& normal) {
    return Dot(vector, normal) < -kNoMotion;
}

}  // namespace

void CapsuleWalker::SetRotation(const Quaternion& rotation) {
    _rotation = rotation;
    _up = rotation * kUp;
    _turned = {rotation * _local.a, rotation * _local.b, _local.radius};
}

Vector3 CapsuleWalker::AlongSurface(const Vector3& direction, const Vector3& normal) const {
    return Normalized(Cross(normal, Cross(direction, _up)));
}

void CapsuleWalker::Begin(Collider& self, IMotorController& controller, const Capsule& capsule, float deltaTime) {
    _self = &self;
    _controller = &controller;
    _local = capsule;
    _leastStableUp = std::cos(steepestSlope * kRadiansPerDegree);
    SetRotation(_rotation);

    const float stride = Length(velocity) * deltaTime + 0.1f * capsule.radius + kTouching;
    _surroundings.Begin(self, controller, this->capsule().Grown(stride).SweptBounds(-_up * capsule.radius));
}

void CapsuleWalker::Ride(const Vector3& motion) {
    Vector3 left = motion;
    for (int slide = 0; slide < kMaxSlides && SquaredLength(left) > 0.f; ++slide) {
        const auto hit = Sweep(left, Against::FixedColliders);
        position += left * (hit ? hit->fraction : 1.f);
        left = hit ? Clip(left * (1.f - hit->fraction), hit->normal) : Vector3{};
    }
}

void CapsuleWalker::PushOut() {
    // Between two boxes the shortest way out of each can lead into the other. There is always room further up.
    const Vector3 start = position;
    for (int lift = 1; !TryPushOut() && lift <= kMaxLifts; ++lift) {
        position = start + _up * (_local.radius * static_cast<float>(lift));
    }
}

Grounding CapsuleWalker::ProbeGround() {
    auto footing = FindFooting(_local.radius + kTouching);
    if (footing && !_isOnFloor) {
        const Body* carrier = footing->hit.collider->body();
        const Vector3 relative = velocity - (carrier ? carrier->VelocityAt(footing->hit.point) : Vector3{});
        const bool isLeaving = Dot(relative, footing->stability.surfaceNormal) > kLeavingSpeed;
        if (footing->drop > kTouching || (footing->stability.isStable && isLeaving)) {
            footing.reset();
        }
    }
    if (!footing) {
        _isOnFloor = false;
        return {};
    }

    const Hit& hit = footing->hit;
    _controller->GroundHit(*hit.collider, hit.normal, hit.point, footing->stability);
    if (!footing->stability.isStable) {
        _isOnFloor = false;
        return {true, false, hit.normal, hit.collider};
    }
    const Vector3 landed = _isOnFloor ? velocity : OntoFloor(velocity, footing->stability.surfaceNormal);
    Settle(*footing);
    velocity = landed;
    return {true, true, _floorNormal, hit.collider};
}

void CapsuleWalker::Move(Vector3 motion, bool keepsToGround) {
    const Vector3 start = position;
    Walls walls{motion};
    for (int slide = 0; slide < kMaxSlides && Length(motion) > kNoMotion; ++slide) {
        const auto hit = Sweep(motion);
        if (!hit) {
            position += motion;
            break;
        }
        position += motion * hit->fraction;
        motion *= 1.f - hit->fraction;

        HitStability stability = Judge(*hit);
        _controller->MovementHit(*hit->collider, hit->normal, hit->point, stability);
        Touch(*hit->collider, hit->normal, hit->point);

        const Vector3& surface = stability.surfaceNormal;
        const bool isFloor =
            stability.isStable &&
            (_isOnFloor ? !IsEdge(hit->normal, surface) || StepOnto(*hit, surface) : Dot(motion, surface) <= 0.f);
        if (isFloor) {
            motion = OntoFloor(motion, surface);
            velocity = OntoFloor(velocity, surface);
            _isOnFloor = true;
            _floor = hit->collider;
            _floorNormal = surface;
            continue;
        }
        const auto slideAlong = _isOnFloor ? &CapsuleWalker::SlideOnFloor : &CapsuleWalker::SlideInAir;
        motion = (this->*slideAlong)(motion, hit->normal, walls);
        velocity = (this->*slideAlong)(velocity, hit->normal, walls);
        walls.earlier = walls.latest;
        walls.latest = hit->normal;
    }

    const bool followsGround = _isOnFloor && keepsToGround;
    if (followsGround && position == start) {
        return;
    }
    _isOnFloor = false;
    if (followsGround) {
        const float risen = std::max(0.f, Dot(position - start, _up));
        if (const auto footing = FindFooting(_local.radius + kTouching + risen);
            footing && footing->stability.isStable) {
            Settle(*footing);
        }
    }
}

Capsule CapsuleWalker::capsule() const {
    return _turned.Moved(position);
}

float CapsuleWalker::HeightOverFeet(const Vector3& point) const {
    return Dot(point - position - _turned.a, _up) + _local.radius;
}

Vector3 CapsuleWalker::Level(const Vector3& vector) const {
    return vector - _up * Dot(vector, _up);
}

std::optional<CapsuleWalker::Hit> CapsuleWalker::Sweep(const Vector3& motion, Against against) {
    const Capsule swept = capsule().Grown(kHitGap);
    std::optional<Hit> first;
    _surroundings.ForEachIn(swept.SweptBounds(motion), [&](Collider& collider) {
        if (against == Against::FixedColliders && collider.body()) {
            return;
        }
        const auto impact = collider.shape().Sweep(swept, motion);
        if (impact && (!first || impact->fraction < first->fraction)) {
            first = Hit{&collider, impact->fraction, impact->normal, impact->point};
        }
    });
    if (first) {
        first->fraction = std::max(0.f, first->fraction - (kSkin - kHitGap) / -Dot(motion, first->normal));
    }
    return first;
}

HitStability CapsuleWalker::Judge(const Hit& hit) {
    HitStability stability;
    stability.surfaceNormal = hit.collider->shape().SurfaceNormal(hit.point, hit.normal, _up);
    stability.isStable = Dot(stability.surfaceNormal, _up) >= _leastStableUp &&
                         HeightOverFeet(hit.point) <= kStepHeightPerRadius * _local.radius;
    _controller->ReviewHitStability(*hit.collider, hit.normal, hit.point, position, _rotation, stability);
    return stability;
}

void CapsuleWalker::Touch(Collider& collider, const Vector3& normal, const Vector3& point) {
    const float mass = _self->body() ? _self->body()->mass() : 1.f;
    const Vector3 impulse = normal * (mass * std::max(0.f, -Dot(velocity, normal)));
    PhysicsWorld::Get().ReportContact(*_self, collider, point, normal, impulse);
}

// The deepest overlap goes first: sunk into a floor of tiles, that is the tile underfoot, and the way out is straight
// up. False when the capsule is left deep inside the level.
bool CapsuleWalker::TryPushOut() {
    for (int push = 0;; ++push) {
        const Capsule here = capsule();
        Collider* culprit = nullptr;
        Separation deepest{kTooNear};
        _surroundings.ForEachIn(here.Grown(kTouching).bounds(), [&](Collider& collider) {
            const Separation apart = collider.shape().SeparationFrom(here);
            if (push == 0 && apart.distance < kTouching) {
                Touch(collider, apart.normal, apart.point);
            }
            if (apart.distance < deepest.distance) {
                deepest = apart;
                culprit = &collider;
            }
        });
        if (!culprit) {
            return true;
        }
        if (push == kMaxPushes) {
            return culprit->body() || deepest.distance > -0.5f * _local.radius;
        }

        _controller->OverlapDetected(*culprit);
        const Vector3 wayOut = deepest.normal * (kSkin - deepest.distance);
        if (culprit->body()) {
            Ride(wayOut);  // Neither a platform nor another character may shove this one through a wall.
        } else {
            position += wayOut;
        }
    }
}

// Ground to stand on if there is some within `reach`; else a steep surface, if the capsule rests against one.
std::optional<CapsuleWalker::Footing> CapsuleWalker::FindFooting(float reach) {
    std::optional<Footing> floor;
    std::optional<Footing> steep;
    std::optional<Vector3> groove;
    _surroundings.ForEachIn(capsule().Grown(kHitGap).SweptBounds(-_up * reach), [&](Collider& collider) {
        const auto found = FootingOn(collider, reach);
        if (!found) {
            return;
        }
        if (found->stability.isStable) {
            // Of two tiles at one height, the one underfoot is hit first.
            const bool isLevel = floor && std::abs(found->drop - floor->drop) < 0.1f * kSkin;
            if (!floor || (isLevel ? found->hit.fraction < floor->hit.fraction : found->drop < floor->drop)) {
                floor = found;
            }
            return;
        }
        if (steep && !groove && std::max(found->drop, steep->drop) <= kTouching) {
            groove = GrooveNormal(found->hit.normal, steep->hit.normal);
        }
        if (!steep || found->drop < steep->drop) {
            steep = found;
        }
    });

    if (floor && (!steep || floor->drop <= steep->drop + kTouching)) {
        floor->drop = steep ? std::min(floor->drop, steep->drop) : floor->drop;
        return floor;
    }
    if (groove) {
        steep->stability = {true, *groove};
    }
    return steep && steep->drop <= kTouching ? steep : std::nullopt;
}

std::optional<CapsuleWalker::Footing> CapsuleWalker::FootingOn(Collider& collider, float reach) {
    const auto impact = collider.shape().Sweep(capsule().Grown(kHitGap), -_up * reach);
    if (!impact) {
        return std::nullopt;
    }
    Footing footing{{&collider, impact->fraction, impact->normal, impact->point}};
    footing.stability = Judge(footing.hit);
    footing.drop = impact->fraction * reach - (kSkin - kHitGap) / Dot(impact->normal, _up);
    if (footing.stability.isStable && IsEdge(impact->normal, footing.stability.surfaceNormal)) {
        footing.drop = std::min(footing.drop, -HeightOverFeet(impact->point) - kSkin);
    }
    footing.drop = std::max(0.f, footing.drop);
    return footing;
}

// Two steep sides that hold the capsule between them are a floor, or it could never jump out.
std::optional<Vector3> CapsuleWalker::GrooveNormal(const Vector3& side, const Vector3& otherSide) const {
    const Vector3 along = Normalized(Cross(side, otherSide));
    const Vector3 normal = Normalized(_up - along * Dot(_up, along));
    const Vector3 across = Cross(along, normal);
    const bool holds = Dot(normal, _up) >= _leastStableUp && Dot(side, across) * Dot(otherSide, across) < 0.f;
    return holds ? std::optional{normal} : std::nullopt;
}

void CapsuleWalker::Settle(const Footing& footing) {
    // Rounding must not move a character that stands still.
    if (footing.drop > 0.05f * kSkin) {
        position -= _up * footing.drop;
    }
    _isOnFloor = true;
    _floor = footing.hit.collider;
    _floorNormal = footing.stability.surfaceNormal;
    Touch(*footing.hit.collider, _floorNormal, footing.hit.point);
}

// A walk keeps its speed; a landing keeps only the level part, so that it does not skid down a slope.
Vector3 CapsuleWalker::OntoFloor(const Vector3& vector, const Vector3& normal) const {
    return AlongSurface(vector, normal) * Length(_isOnFloor ? vector : Level(vector));
}

// Rises until the surface beyond the edge can be walked along; false when there is no headroom for that.
bool CapsuleWalker::StepOnto(const Hit& edge, const Vector3& surfaceNormal) {
    const float clearance = Dot(capsule().a - edge.point, surfaceNormal) - _local.radius;
    const Vector3 rise = _up * (std::max(0.f, kSkin - clearance) / Dot(surfaceNormal, _up));
    if (Sweep(rise)) {
        return false;
    }
    position += rise;
    return true;
}

// Along the line where the wall meets the floor. A corner that would send the walk backwards ends it.
Vector3 CapsuleWalker::SlideOnFloor(const Vector3& vector, const Vector3& normal, const Walls& walls) const {
    const Vector3 along = Normalized(Cross(normal, _floorNormal));
    const Vector3 slid = along * Dot(vector, along);
    return GoesInto(slid, walls.latest) || Dot(slid, walls.wanted) <= 0.f ? Vector3{} : slid;
}

// Along one wall, along the crease of two, and not at all between three. Pressing against a steep slope or an edge
// never turns into height.
Vector3 CapsuleWalker::SlideInAir(const Vector3& vector, const Vector3& normal, const Walls& walls) const {
    const bool facesUp = Dot(normal, _up) > 0.f;
    const Vector3 slid = Clip(facesUp ? Clip(vector, Normalized(Level(normal))) : vector, normal);
    const bool isCornered = GoesInto(slid, walls.latest) || GoesInto(Level(slid), Normalized(Level(walls.wanted)));
    const Vector3 crease = Normalized(Cross(normal, walls.latest));
    if (!isCornered || crease == Vector3{}) {
        return slid;
    }

    Vector3 creased = crease * Dot(vector, crease);
    if (const float rising = Dot(vector, _up); Dot(creased, _up) > std::max(0.f, rising)) {
        creased = crease * (rising * Dot(_up, crease));
    }
    return GoesInto(creased, walls.earlier) ? Vector3{} : creased;
}

}  // namespace Platform
