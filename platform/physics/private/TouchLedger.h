#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Ref.h"
#include "platform/math/Vector.h"

namespace Platform {

class Collider;

/// Compares the pairs of colliders that touch in this step with those of the last, so that each touch is announced
/// once.
class TouchLedger {
public:
    TouchLedger();

    /// Of several reports for one pair in a step, the hardest counts.
    void AddContact(Collider& one, Collider& other, const Vector3& point, const Vector3& normal,
                    const Vector3& impulse);

    /// For a pair of which one at least is a trigger.
    void AddOverlap(Collider& one, Collider& other);

    bool WasInTrigger(const Collider& one, const Collider& other) const;
    void ForgetContacts(const Collider& collider);

    /// Ends the step. Triggers that were left come first, then the new touches.
    void SendNotices();

private:
    struct Touch {
        uint64_t key = 0;
        Ref<Collider> one;
        Ref<Collider> other;
        bool isTrigger = false;
        Vector3 point;
        Vector3 normal;
        Vector3 impulse;
    };

    static uint64_t KeyOf(const Collider& one, const Collider& other);
    static bool Holds(const std::vector<Touch>& touches, uint64_t key);
    static void SendBegin(const Touch& touch);
    static void SendEnd(const Touch& touch);

    void Add(const Touch& touch);

    // Both sorted by key.
    std::vector<Touch> _current;
    std::vector<Touch> _previous;

    // Apart from those, because whoever hears a notice may change the world.
    std::vector<Touch> _begun;
    std::vector<Touch> _ended;
};

}  // namespace Platform
