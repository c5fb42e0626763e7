/*
 * Gathers the touches of a step, sorted by pair, and tells the components on both sides what has
 * changed since the step before. Between two calls of `SendNotices`, `Add` files each report in
 * `_current`. `SendNotices` then compares that list with `_previous`, swaps the two and only
 * afterwards calls out to components. Lookups are binary searches, so both lists must stay sorted
 * by key with one entry for each pair.
 */
#include "platform/physics/private/TouchLedger.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/physics/Contact.h"

namespace Platform {
namespace {

template <class Notice>
void TellComponents(const Ref<SceneObject>& object, const Notice& notice) {
    // A notice may add or remove components or destroy the object, so the reference and the size
    // are read anew on each round.
    for (size_t index = 0; object && index < object->components().size(); ++index) {
        Component& component = *object->components()[index];
        if (component.isActiveAndEnabled()) {
            RunGuarded(&component, [&] { notice(component); });
        }
    }
}

/// Calls `notice` for the components on the collider's object and on its body's, while `other` exists.
template <class Notice>
void Tell(const Ref<Collider>& collider, const Ref<Collider>& other, const Notice& notice) {
    if (!collider) {
        return;
    }
    const auto whileOtherExists = [&](Component& component) {
        if (other) {
            notice(component, *other);
        }
    };
    // Both objects are looked up before the first notice, because that notice may destroy the
    // collider.
    const Ref<SceneObject> object = collider->sceneObject();
    const Ref<SceneObject> bodyObject = collider->body() ? collider->body()->sceneObject() : object;
    TellComponents(object, whileOtherExists);
    // A collider on the same object as its body would otherwise have its components told twice.
    if (bodyObject != object) {
        TellComponents(bodyObject, whileOtherExists);
    }
}

}  // namespace

TouchLedger::TouchLedger() {
    // Steps with up to this many touches need no memory from the heap. The swap in `SendNotices`
    // exchanges the buffers, so their capacity is kept.
    constexpr size_t kPlenty = 128;
    for (std::vector<Touch>* list : {&_current, &_previous, &_begun, &_ended}) {
        list->reserve(kPlenty);
    }
}

void TouchLedger::AddContact(Collider& one, Collider& other, const Vector3& point, const Vector3& normal,
                             const Vector3& impulse) {
    Add({KeyOf(one, other), &one, &other, false, point, normal, impulse});
}

void TouchLedger::AddOverlap(Collider& one, Collider& other) {
    Add({KeyOf(one, other), &one, &other, true});
}

bool TouchLedger::WasInTrigger(const Collider& one, const Collider& other) const {
    return Holds(_previous, KeyOf(one, other));
}

void TouchLedger::ForgetContacts(const Collider& collider) {
    for (std::vector<Touch>* list : {&_current, &_previous}) {
        // With its entry gone from `_previous`, a contact that is reported again counts as new and
        // is announced again. Trigger touches stay, so that leaving them is still noticed. Erasing
        // keeps the order that the searches rely on.
        std::erase_if(*list, [&](const Touch& touch) {
            return !touch.isTrigger && (touch.one == &collider || touch.other == &collider);
        });
    }
}

void TouchLedger::SendNotices() {
    _begun.clear();
    _ended.clear();
    // Only triggers announce an end; a solid contact that stops is dropped silently.
    std::ranges::copy_if(_previous, std::back_inserter(_ended),
                         [&](const Touch& touch) { return touch.isTrigger && !Holds(_current, touch.key); });
    std::ranges::copy_if(_current, std::back_inserter(_begun),
                         [&](const Touch& touch) { return !Holds(_previous, touch.key); });
    // Both comparisons must be done by now, and no notice sent yet. Whatever a notice adds then
    // lands in the emptied `_current` and belongs to the next step.
    _previous.swap(_current);
    _current.clear();

    std::ranges::for_each(_ended, SendEnd);
    std::ranges::for_each(_begun, SendBegin);
}

// The newer collider leads. Characters are newer than their level and are stepped in that order, so the touches of a
// step arrive nearly sorted.
uint64_t TouchLedger::KeyOf(const Collider& one, const Collider& other) {
    // The order of the arguments makes no difference: serials 3 and 7 give 7 in the upper 32 bits
    // and 3 in the lower, either way round.
    return uint64_t{std::max(one._serial, other._serial)} << 32 | std::min(one._serial, other._serial);
}

bool TouchLedger::Holds(const std::vector<Touch>& touches, uint64_t key) {
    return std::ranges::binary_search(touches, key, {}, &Touch::key);
}

void TouchLedger::SendBegin(const Touch& touch) {
    // An earlier notice of this round may have destroyed one of the colliders or changed its
    // serial, and then the key no longer matches.
    const bool wasOvertaken = !touch.one || !touch.other || KeyOf(*touch.one, *touch.other) != touch.key;
    if (wasOvertaken) {
        return;
    }
    // Point, normal and impulse are stored as `one` sees them. For the other side the normal and
    // impulse are reversed: (0, 1, 0) becomes (0, -1, 0).
    const auto noticeFor = [&](float side) {
        return [&touch, side](Component& component, Collider& other) {
            if (touch.isTrigger) {
                component.OnTriggerBegin(other);
            } else {
                component.OnContact({&other, touch.point, touch.normal * side, touch.impulse * side});
            }
        };
    };
    Tell(touch.one, touch.other, noticeFor(1.f));
    Tell(touch.other, touch.one, noticeFor(-1.f));
}

void TouchLedger::SendEnd(const Touch& touch) {
    const auto notice = [](Component& component, Collider& other) { component.OnTriggerEnd(other); };
    Tell(touch.one, touch.other, notice);
    Tell(touch.other, touch.one, notice);
}

void TouchLedger::Add(const Touch& touch) {
    // The insertion point keeps the list sorted. A pair already there is replaced as a whole,
    // since its normal goes with its order of `one` and `other`. After an impulse of length 2, one
    // of length 3 wins (9 against 4); an equal one changes nothing.
    const auto place = std::ranges::lower_bound(_current, touch.key, {}, &Touch::key);
    if (place == _current.end() || place->key != touch.key) {
        _current.insert(place, touch);
    } else if (SquaredLength(touch.impulse) > SquaredLength(place->impulse)) {
        *place = touch;
    }
}

}  // namespace Platform
