/*
 * Turns an intact skin into loose, flying pieces. GetParts gathers the bodies on and below this
 * object into a list and puts them to rest, and Explode later walks that list, wakes each part and
 * pushes it away from this object's position. With an empty list, Explode just switches off the
 * animator and the ground spot.
 */
#include "game/Scripts/Logic/Character/CharacterRagdoll.h"

#include "platform/animation/Animator.h"
#include "platform/fields/Fields.h"
#include "platform/physics/Body.h"
#include "platform/physics/Collider.h"
#include "platform/render/GroundSpot.h"

namespace Game {

using namespace Platform;

const Registration<CharacterRagdoll> kRegistration;

void CharacterRagdoll::Part::Describe(Fields<Part>& fields) {
    fields.Add("transform", &Part::transform);
    fields.Add("body", &Part::body);
    fields.Add("collider", &Part::collider);
}

void CharacterRagdoll::Describe(Fields<CharacterRagdoll>& fields) {
    fields.Add("_parts", &CharacterRagdoll::_parts);
    fields.Add("_explodeForce", &CharacterRagdoll::_explodeForce);
    fields.Add("_explodeRadius", &CharacterRagdoll::_explodeRadius);
    fields.Method("GetParts", &CharacterRagdoll::GetParts);
}

void CharacterRagdoll::Explode() {
    if (const auto animator = GetComponent<Animator>()) {
        // An animator left running could go on posing the parts against the physics.
        animator->SetEnabled(false);
    }
    if (const auto spot = GetComponent<GroundSpot>()) {
        spot->SetEnabled(false);
    }
    for (const Part& part : _parts) {
        part.collider->SetEnabled(true);
        part.body->SetIsKinematic(false);
        // Parts may hang below one another. As direct children of this object, one flying part no
        // longer drags another along.
        part.transform->SetParent(transform());
        part.body->AddExplosionForce(_explodeForce, transform()->position(), _explodeRadius);
    }
}

void CharacterRagdoll::GetParts() {
    // A repeated call starts afresh instead of listing the same bodies twice.
    _parts.clear();
    for (const Ref<Body>& body : GetComponentsInChildren<Body>()) {
        // The collider is looked up on the body's own object and used at once, so each body needs
        // one beside it.
        const Part& part = _parts.emplace_back(Part{body->transform(), body, body->GetComponent<Collider>()});
        part.body->SetIsKinematic(true);
        part.collider->SetEnabled(false);
    }
}

}  // namespace Game
