#pragma once

#include "platform/scene/Component.h"

namespace Game {

/// A tile's progress bar, or its mark when the mode is complete.
class MiniGameSelectionItemProgress final : public Platform::Component {
public:
    static void Describe(Platform::Fields<MiniGameSelectionItemProgress>& fields);

    void Construct(float progress, int decimalPlace);
    void Hide();

private:
    Platform::Ref<Platform::SceneObject> _objProgressIncomplete;  ///< Carries the `UIProgressBar`.
    Platform::Ref<Platform::SceneObject> _objProgressComplete;
};

}  // namespace Game
