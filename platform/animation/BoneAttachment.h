#pragma once

#include "platform/scene/Component.h"

namespace Platform {

class Animator;

/// Keeps its object on a bone without being part of the skeleton, so that a sword stays in the hand when the skin is
/// changed. While there is no such bone, the object is scaled to nothing.
class BoneAttachment : public Component {
public:
    static void Describe(Fields<BoneAttachment>& fields);

private:
    void OnLateFrame() override;
    void FindBone();

    std::string _bone = "Hand";  ///< Of the first active animator below the object's parent.
    Ref<Animator> _animator;
    Ref<Transform> _followed;
};

}  // namespace Platform
