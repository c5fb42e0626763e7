/*
 * Copies a bone's position and rotation to its object late in the frame. It searches again
 * whenever the bone or its animator is gone or the animator is inactive, which is how it finds a
 * new skeleton.
 */
#include "platform/animation/BoneAttachment.h"

#include "platform/animation/Animator.h"
#include "platform/fields/Fields.h"
#include "platform/scene/Transform.h"

namespace Platform {

const Registration<BoneAttachment> kRegistration;

void BoneAttachment::Describe(Fields<BoneAttachment>& fields) {
    fields.Add("_bone", &BoneAttachment::_bone);
}

void BoneAttachment::OnLateFrame() {
    if (!_followed || !_animator || !_animator->isActiveAndEnabled()) {
        FindBone();
    }
    if (_followed) {
        transform()->SetPositionAndRotation(_followed->position(), _followed->rotation());
    }
    // Set on every late frame, so the object reappears as soon as a bone is found.
    transform()->SetLocalScale(Vector3{_followed ? 1.f : 0.f});
}

void BoneAttachment::FindBone() {
    // An object without a parent has nowhere to search, and stays scaled to nothing.
    const SceneObject* owner = sceneObject()->parent();
    _animator = owner ? owner->GetComponentInChildren<Animator>() : nullptr;
    _followed = _animator && _animator->enabled() ? _animator->FindBone(_bone) : nullptr;
}

}  // namespace Platform
