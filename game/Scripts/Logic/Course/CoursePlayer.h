#pragma once

#include "game/Scripts/Logic/Course/CourseRules.h"
#include "platform/scene/Component.h"

namespace Platform {
class Template;
}

namespace Game {

class CourseCharacter;
class CourseMaster;
class Player;

/// The player's side of a course, beside its master: makes the rig, keeps the progress and points the way.
class CoursePlayer : public Platform::Component {
public:
    static void Describe(Platform::Fields<CoursePlayer>& fields);

    /// Absent until the course's screen is open.
    Platform::Ref<CourseCharacter> character() const { return _character; }

protected:
    void OnWake() override;

    void InitCharacter();
    void UpdateTutorialIndicator();

private:
    virtual const CourseRules& rules() const = 0;

    /// Readies a new rig for this course, and gives the component that it has put on the rig's character.
    virtual Platform::Ref<CourseCharacter> Enrol(Player& rig) = 0;

    void PlaceAt(int checkpointIndex);
    void Character_EventCheckpointChanged();
    void Character_EventDie();
    void GUI_EventSkip();

    Platform::Ref<Platform::SceneObject> _tutorialIndicator;  ///< The arrow over the next checkpoint.
    Platform::Ref<Platform::Template> _playerTemplate;
    Platform::Ref<CourseCharacter> _character;
    Platform::Ref<CourseMaster> _master;
};

}  // namespace Game
