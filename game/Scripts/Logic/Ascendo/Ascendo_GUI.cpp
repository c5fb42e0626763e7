#include "game/Scripts/Logic/Ascendo/Ascendo_GUI.h"

#include "game/Scripts/Data/Ascendo_Helper.h"
#include "game/Scripts/Data/DataAscendo.h"
#include "game/Scripts/Logic/Ads/AdsHelper.h"
#include "game/Scripts/Logic/UI/UIProgressBar.h"
#include "platform/fields/Fields.h"
#include "platform/ui/Button.h"

namespace Game {

using namespace Platform;

const Registration<Ascendo_GUI> kRegistration;

void Ascendo_GUI::Describe(Fields<Ascendo_GUI>& fields) {
    fields.Add("_progressBar", &Ascendo_GUI::_progressBar);
    fields.Add("_btnSkipStage", &Ascendo_GUI::_btnSkipStage);
}

void Ascendo_GUI::OnWake() {
    DataAscendo::checkpointIndex().eventValueChanged.Add(this, &Ascendo_GUI::CheckpointIndex_EventValueChanged);
}

void Ascendo_GUI::OnDestroy() {
    DataAscendo::checkpointIndex().eventValueChanged.Remove(this, &Ascendo_GUI::CheckpointIndex_EventValueChanged);
}

void Ascendo_GUI::OnStart() {
    _btnSkipStage->onClick().Add(this, &Ascendo_GUI::BtnSkipStage_OnClick);
    UpdateProgress();
}

void Ascendo_GUI::UpdateProgress() {
    const float progress = Clamp01(Ascendo_Helper::GetProgress());
    _progressBar->UpdateProgress(progress, 0);
    _btnSkipStage->sceneObject()->SetActive(progress < 1.f);
}

void Ascendo_GUI::BtnSkipStage_OnClick() {
    const auto onReward = [this](bool isSuccess) {
        if (isSuccess) {
            eventSkip.Raise();
        }
    };
    AdsHelper::ShowRewarded({this, onReward}, AdsPlacement::Ascendo_Skip_Stage);
}

}  // namespace Game
