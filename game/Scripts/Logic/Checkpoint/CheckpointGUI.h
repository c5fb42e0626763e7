#pragma once

#include "game/Scripts/Logic/Ads/AdsPlacement.h"
#include "platform/core/Event.h"
#include "platform/scene/Component.h"
#include "wendle/Runtime/Core/WValue.h"

namespace Platform {
class Button;
}

namespace Game {

class UIProgressBar;

/// The screen over a course or the tower: the progress bar and, until it is full, the offer to skip a stage.
class CheckpointGUI : public Platform::Component {
public:
    static void Describe(Platform::Fields<CheckpointGUI>& fields);

    Platform::Ref<UIProgressBar> progressBar() const { return _progressBar; }

    /// Raised once the skip has been paid for.
    Platform::Event<> eventSkip;

private:
    virtual Wendle::WValue<int>& checkpointIndex() const = 0;
    /// 1 at the last checkpoint. It need not lie between 0 and 1.
    virtual float progress() const = 0;
    virtual int percentDecimals() const = 0;
    virtual AdsPlacement adsSkip() const = 0;

    void OnWake() override;
    void OnStart() override;
    void OnDestroy() override;

    void UpdateProgress();
    void CheckpointIndex_EventValueChanged() { UpdateProgress(); }
    void BtnSkipStage_OnClick();

    Platform::Ref<UIProgressBar> _progressBar;
    Platform::Ref<Platform::Button> _btnSkipStage;
};

}  // namespace Game
