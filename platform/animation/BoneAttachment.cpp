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
    if (!_followed || !_followed->isActiveAndEnabled()) {
        _followed = FindBone();
    }
    if (_followed) {
        transform()->SetPositionAndRotation(_followed->position(), _followed->rotation());
    }
    transform()->SetLocalScale(Vector3{_followed ? 1.f : 0.f});
}

Ref<Transform> BoneAttachment::FindBone() const {
    const SceneObject* owner = sceneObject()->parent();
    const Ref<Animator> animator = owner ? owner->GetComponentInChildren<Animator>() : nullptr;
    return animator && animator->enabled() ? animator->FindBone(_bone) : nullptr;
}

}  // namespace Platform
