#pragma once

// The course that is run by growing and shrinking, under its own names. `Course/` has the rules; this one adds the size
// slider with its hints, and goes back to size 1 at every death and every new checkpoint.

#include "game/Scripts/Event/GrowObby/GrowObbyEvents.h"
#include "game/Scripts/Logic/Course/CourseCharacter.h"
#include "game/Scripts/Logic/Course/CourseGUI.h"
#include "game/Scripts/Logic/Course/CourseMaster.h"
#include "game/Scripts/Logic/Course/CoursePlayer.h"
#include "game/Scripts/Logic/Course/CourseStageManager.h"

namespace Game {

extern const CourseRules kGrowObby;

class GrowObby_Stage final : public CourseStage {};
class GrowObby_StageManager final : public CourseStageManager<GrowObby_StageManager> {};
class GrowObby_GUI final : public OfCourse<CourseGUI, kGrowObby> {};

class GrowObby_Checkpoint final : public OfCourse<CourseCheckpoint, kGrowObby> {
public:
    void OnTriggerEnter(Character& character) override;
};

class GrowObby_Character final : public OfCourse<CourseCharacter, kGrowObby> {
    void OnWake() override;
    void OnDestroy() override;
    void Character_EventDie() override;

    void StaticBus_GrowObby_Checkpoint(const Event_GrowObby_Checkpoint* message);
};

class GrowObby_Master final : public OfCourse<CourseMaster, kGrowObby> {
    void PostConstructed() override;
};

class GrowObby_Player final : public OfCourse<CoursePlayer, kGrowObby> {
    void OnWake() override;
    void OnDestroy() override;
    Platform::Ref<CourseCharacter> Enrol(Player& rig) override;

    void StaticBus_GrowObby_Constructed();
    void StaticBus_GrowObby_Tutorial(const Event_GrowObby_Tutorial* message);
};

/// A zone that shows the player a hint to grow or to shrink.
class GrowObby_Tutorial final : public Platform::Component, public ICharacterCollidable {
public:
    static void Describe(Platform::Fields<GrowObby_Tutorial>& fields);

    void OnTriggerEnter(Character& character) override { Announce(character, true); }
    void OnTriggerExit(Character& character) override { Announce(character, false); }

private:
    void Announce(const Character& character, bool isInside) const;

    bool _isUp = false;
};

}  // namespace Game
