#pragma once

#include "game/Scripts/Logic/Course/CourseRules.h"
#include "platform/assets/AssetRef.h"

namespace Game {

class CourseGUI;

/// Opens a course's screen and, at the end, its win screen.
class CourseMaster : public Platform::Component {
public:
    static void Describe(Platform::Fields<CourseMaster>& fields);

    Platform::Ref<CourseGUI> gui() const { return _gui; }

    Platform::Flow<> SpawnResultView();

private:
    virtual const CourseRules& rules() const = 0;
    virtual void PostConstructed() = 0;

    void OnStart() override;

    Platform::Flow<> ConstructStart();

    Platform::AssetRef _viewGUI;
    Platform::AssetRef _viewResultWin;
    Platform::Ref<CourseGUI> _gui;
};

}  // namespace Game
