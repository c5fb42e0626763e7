#pragma once

#include "game/Scripts/Logic/Course/CourseRules.h"
#include "platform/scene/Component.h"

namespace Platform {
class Button;
}

namespace Game {

class UIProgressBar;

/// The screen over a course: the progress bar and the offer to skip a stage.
class CourseGUI : public Platform::Component {
public:
    static void Describe(Platform::Fields<CourseGUI>& fields);

    Platform::Ref<UIProgressBar> progressBar() const { return _progressBar; }

    /// Raised once the skip has been paid for.
    Platform::Event<> eventSkip;

private:
    virtual const CourseRules& rules() const = 0;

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
