#pragma once

#include "platform/animation/Animator.h"

namespace Wendle::ExtensionsAnimator {

/// Seconds of the first clip of that name in the animator's controller; 0 when there is none.
inline float GetLength(const Platform::Animator& animator, std::string_view clipName) {
    if (const auto controller = animator.controller()) {
        for (const auto& clip : controller->clips()) {
            if (clip->name() == clipName) {
                return clip->length;
            }
        }
    }
    return 0.f;
}

}  // namespace Wendle::ExtensionsAnimator
