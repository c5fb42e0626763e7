#pragma once

// The geometry of walking: sliding along walls, stepping up, staying on the ground and getting out of things.
//
// The capsule keeps a thin gap, the skin, to whatever it touches, and a sweep hits only what would come within half of
// it. That is why a seam between two tiles or two wall panels is never felt. On an edge the capsule stands as if its
// foot were flat: it stays level with the top until it is clear of it.

#include <optional>

#include "platform/core/Ref.h"
#include "platform/motor/IMotorController.h"
#include "platform/motor/Surroundings.h"
#include "platform/physics/ConvexShape.h"

namespace Platform {

/// What lies under a character.
struct Grounding {
    bool foundAny = false;  ///< Also true on a slope too steep to stand on.
    bool isStable = false;
    Vector3 normal = kUp;
    Ref<Collider> collider;
};

class CapsuleWalker {
public:
    static constexpr float kSkin = 0.01f;

    /// Steps up to this share of the radius are walked up.
    static constexpr float kStepHeightPerRadius = 0.8f;

    Vector3 position;  ///< Of the object's origin.
    Vector3 velocity;
    float steepestSlope = 50.f;  ///< Degrees.

    const Quaternion& rotation() const { return _rotation; }
    const Vector3& up() const { return _up; }
    void SetRotation(const Quaternion& rotation);

    /// Whether the last probe or move ended on ground that can be stood on.
    bool isOnFloor() const { return _isOnFloor; }
    void LeaveFloor() { _isOnFloor = false; }

    /// What it stands on then; null otherwise.
    Collider* floor() const { return _isOnFloor ? _floor.get() : nullptr; }

    /// `direction` turned onto a surface without changing its heading, at length 1.
    Vector3 AlongSurface(const Vector3& direction, const Vector3& normal) const;

    /// Comes before the operations below, each step. `capsule` is in the object's own frame.
    void Begin(Collider& self, IMotorController& controller, const Capsule& capsule, float deltaTime);

    /// Goes along with a platform as far as the level allows.
    void Ride(const Vector3& motion);

    /// Gets out of whatever the capsule has been put into, has grown into or has been run into by.
    void PushOut();

    /// Finds the ground and settles on it.
    Grounding ProbeGround();

    /// Moves as far as it can, sliding, and takes from the velocity whatever was blocked. With `keepsToGround`, a walk
    /// over a crest or down a step ends on the ground.
    void Move(Vector3 motion, bool keepsToGround);

private:
    struct Hit {
        Collider* collider = nullptr;
        float fraction = 0.f;  ///< Of the motion that can be made, which leaves the skin.
        Vector3 normal;
        Vector3 point;
    };

    struct Footing {
        Hit hit;
        HitStability stability;
        float drop = 0.f;  ///< From the capsule down to where it would stand.
    };

    /// The walls that one move has met so far.
    struct Walls {
        Vector3 wanted;  ///< The motion before any of them.
        Vector3 latest;
        Vector3 earlier;
    };

    enum class Against { Everything, FixedColliders };

    Capsule capsule() const;
    float HeightOverFeet(const Vector3& point) const;
    Vector3 Level(const Vector3& vector) const;

    std::optional<Hit> Sweep(const Vector3& motion, Against against = Against::Everything);
    HitStability Judge(const Hit& hit);
    void Touch(Collider& collider, const Vector3& normal, const Vector3& point);

    bool TryPushOut();
    std::optional<Footing> FindFooting(float reach);
    std::optional<Footing> FootingOn(Collider& collider, float reach);
    std::optional<Vector3> GrooveNormal(const Vector3& side, const Vector3& otherSide) const;
    void Settle(const Footing& footing);
    Vector3 OntoFloor(const Vector3& vector, const Vector3& normal) const;

    bool StepOnto(const Hit& edge, const Vector3& surfaceNormal);
    Vector3 SlideOnFloor(const Vector3& vector, const Vector3& normal, const Walls& walls) const;
    Vector3 SlideInAir(const Vector3& vector, const Vector3& normal, const Walls& walls) const;

    Quaternion _rotation;
    Vector3 _up = kUp;
    bool _isOnFloor = false;
    Ref<Collider> _floor;
    Vector3 _floorNormal = kUp;

    // For the length of one step.
    Collider* _self = nullptr;
    IMotorController* _controller = nullptr;
    Capsule _local;
    Capsule _turned;             ///< `_local` under the rotation.
    float _leastStableUp = 0.f;  ///< The cosine of `steepestSlope`.
    Surroundings _surroundings;
};

}  // namespace Platform
