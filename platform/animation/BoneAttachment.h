#pragma once

#include "platform/scene/Component.h"

namespace Platform {

/// Keeps its object on a bone without being part of the skeleton, so that a sword stays in the hand when the skin is
/// changed. While there is no such bone, the object is scaled to nothing.
class BoneAttachment : public Component {
public:
    static void Describe(Fields<BoneAttachment>& fields);

private:
    void OnLateFrame() override;
    Ref<Transform> FindBone() const;

    std::string _bone = "Hand";  ///< Of the first enabled animator below the object's parent.
    Ref<Transform> _followed;
};

}  // namespace Platform
