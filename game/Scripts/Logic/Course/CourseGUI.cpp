/*
 * Shows how far the course has been completed and offers to skip a stage for a rewarded ad.
 * Progress comes from the checkpoint index in the rules, which the screen observes from waking
 * until destruction. The skip itself is only announced through `eventSkip`; `CoursePlayer` does
 * the moving.
 */
#include "game/Scripts/Logic/Course/CourseGUI.h"

#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/UI/UIProgressBar.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"

namespace Game {

using namespace Platform;

void CourseGUI::Describe(Fields<CourseGUI>& fields) {
    fields.Add("_progressBar", &CourseGUI::_progressBar);
    fields.Add("_btnSkipStage", &CourseGUI::_btnSkipStage);
}

void CourseGUI::OnWake() {
    rules().checkpointIndex().eventValueChanged.Add(this, &CourseGUI::CheckpointIndex_EventValueChanged);
}

void CourseGUI::OnStart() {
    _btnSkipStage->onClick().Add(this, &CourseGUI::BtnSkipStage_OnClick);
    // The event reports changes only, so the starting value is drawn here.
    UpdateProgress();
}

void CourseGUI::OnDestroy() {
    rules().checkpointIndex().eventValueChanged.Remove(this, &CourseGUI::CheckpointIndex_EventValueChanged);
}

void CourseGUI::UpdateProgress() {
    constexpr int kDecimals = 2;
    const int reached = rules().checkpointIndex().value();
    const int last = rules().checkpointCount() - 1;
    // With 5 checkpoints `last` is 4, and reaching index 1 shows 0.25.
    _progressBar->UpdateProgress(Clamp01(static_cast<float>(reached) / static_cast<float>(last)), kDecimals);
    _btnSkipStage->sceneObject()->SetActive(reached < last);
}

void CourseGUI::BtnSkipStage_OnClick() {
    const auto onReward = [this](bool isEarned) {
        // An ad that earns no reward leaves the player where they are.
        if (isEarned) {
            eventSkip.Raise();
        }
    };
    AdsHelper::ShowRewarded({this, onReward}, rules().adsSkip);
}

}  // namespace Game
