#pragma once

#include "platform/core/Callback.h"
#include "platform/scene/Component.h"

namespace Platform {
class Label;
}

namespace Nollex {

/// Counts scaled seconds down on one or two labels.
class TextCountDown final : public Platform::Component {
public:
    static void Describe(Platform::Fields<TextCountDown>& fields);

    /// The labels change from the next frame on. A countdown started inside `onFinish` is stopped at once.
    void StartCountDown(float start, float end, Platform::Callback<> onFinish = {});

    // Both optional.
    Platform::Ref<Platform::Label> textTarget;
    Platform::Ref<Platform::Label> textMeshTarget;

private:
    void OnFrame() override;

    Platform::Callback<> actionFinish;
    float time = 0.f;
    float from = 0.f;
    float to = 0.f;
    bool running = false;
};

}  // namespace Nollex
