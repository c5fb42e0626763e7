/*
 * Keeps a progress bar and a skip button in step with a checkpoint index that the derived screen
 * supplies. A change of the index redraws both; a click shows a rewarded ad, and an earned reward
 * raises eventSkip for others to act on.
 */
#include "game/Scripts/Logic/Checkpoint/CheckpointGUI.h"

#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/UI/UIProgressBar.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"

namespace Game {

using namespace Platform;

void CheckpointGUI::Describe(Fields<CheckpointGUI>& fields) {
    fields.Add("_progressBar", &CheckpointGUI::_progressBar);
    fields.Add("_btnSkipStage", &CheckpointGUI::_btnSkipStage);
}

void CheckpointGUI::OnWake() {
    checkpointIndex().eventValueChanged.Add(this, &CheckpointGUI::CheckpointIndex_EventValueChanged);
}

void CheckpointGUI::OnStart() {
    _btnSkipStage->onClick().Add(this, &CheckpointGUI::BtnSkipStage_OnClick);
    UpdateProgress();
}

void CheckpointGUI::OnDestroy() {
    // The index comes from the derived class and may outlive this screen, so it must not keep a
    // handler to it.
    checkpointIndex().eventValueChanged.Remove(this, &CheckpointGUI::CheckpointIndex_EventValueChanged);
}

void CheckpointGUI::UpdateProgress() {
    _progressBar->UpdateProgress(Clamp01(progress()), percentDecimals());
    // The unclamped value is enough here: the button goes at 1 and stays away above it.
    _btnSkipStage->sceneObject()->SetActive(progress() < 1.f);
}

void CheckpointGUI::BtnSkipStage_OnClick() {
    const auto onReward = [this](bool isEarned) {
        // An ad that ends without a reward leaves the stage as it is.
        if (isEarned) {
            eventSkip.Raise();
        }
    };
    AdsHelper::ShowRewarded({this, onReward}, adsSkip());
}

}  // namespace Game
