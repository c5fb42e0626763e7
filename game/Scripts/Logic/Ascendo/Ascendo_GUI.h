#pragma once

#include "platform/core/Event.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
}  // namespace Platform

namespace Game {

class UIProgressBar;

/// The tower's screen: the progress bar, and the skip button until the top is reached.
class Ascendo_GUI : public Platform::Component {
public:
    static void Describe(Platform::Fields<Ascendo_GUI>& fields);

    Platform::Ref<UIProgressBar> progressBar() const { return _progressBar; }
    void UpdateProgress();

    Platform::Event<> eventSkip;  ///< The player has earned a skip.

private:
    void OnWake() override;
    void OnDestroy() override;
    void OnStart() override;

    void BtnSkipStage_OnClick();
    void CheckpointIndex_EventValueChanged(int) { UpdateProgress(); }

    Platform::Ref<UIProgressBar> _progressBar;
    Platform::Ref<Platform::Button> _btnSkipStage;
};

}  // namespace Game
