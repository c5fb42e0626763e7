/*
 * Shows a fraction either as a bar or as a completion mark, switching two scene objects so that
 * one is on while the other is off.
 */
#include "game/Scripts/Logic/Home/MiniGameSelectionItemProgress.h"

#include "game/Scripts/Logic/UI/UIProgressBar.h"
#include "platform/fields/Fields.h"

namespace Game {

using namespace Platform;

const Registration<MiniGameSelectionItemProgress> kRegistration;

void MiniGameSelectionItemProgress::Describe(Fields<MiniGameSelectionItemProgress>& fields) {
    fields.Add("_objProgressIncomplete", &MiniGameSelectionItemProgress::_objProgressIncomplete);
    fields.Add("_objProgressComplete", &MiniGameSelectionItemProgress::_objProgressComplete);
}

void MiniGameSelectionItemProgress::Construct(float progress, int decimalPlace) {
    // Clamping comes first, so 1.2 counts as complete and -0.1 is drawn as an empty bar.
    progress = Clamp01(progress);
    // The two tests are opposites: 0.99 shows the bar, 1 shows the mark.
    _objProgressComplete->SetActive(progress >= 1.f);
    _objProgressIncomplete->SetActive(progress < 1.f);
    _objProgressIncomplete->GetComponent<UIProgressBar>()->UpdateProgress(progress, decimalPlace);
}

void MiniGameSelectionItemProgress::Hide() {
    _objProgressComplete->SetActive(false);
    _objProgressIncomplete->SetActive(false);
}

}  // namespace Game
