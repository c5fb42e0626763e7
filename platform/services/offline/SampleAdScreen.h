#pragma once

#include "platform/scene/Component.h"
#include "platform/services/AdNetwork.h"

namespace Platform {

class Label;

/// A full-screen sample ad. While it is up it takes all input, the game is silent and scaled time stands still, so that
/// nobody dies behind it. Its button is wired to `Close`.
class SampleAdScreen final : public Component {
public:
    static void Describe(Fields<SampleAdScreen>& fields);

    static void Open(AdFormat format, AdHandler<> onClosed);

private:
    void OnWake() override;
    void OnFrame() override;
    void OnDestroy() override;
    void ShowTimeLeft();
    void Close();

    float _secondsLeft = 0.f;  ///< Until it can be closed; unscaled.
    Ref<SceneObject> _closeButton;
    Ref<SceneObject> _wait;  ///< Shown in the button's place until then.
    Ref<Label> _countdown;

    AdHandler<> _onClosed;
};

}  // namespace Platform
