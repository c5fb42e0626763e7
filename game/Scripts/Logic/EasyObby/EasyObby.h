/*
 * Declares the course's concrete classes, most of them a shared class bound to kEasyObby by
 * OfCourse, which supplies the rules() that the shared class leaves open. What remains for each
 * class is its own part in the messages between checkpoint, character, master and player.
 */
#pragma once

// The course that is shared with opponents, under its own names. `Course/` has the rules.

#include "game/Scripts/Event/EasyObby/EasyObbyEvents.h"
#include "game/Scripts/Logic/Course/CourseCharacter.h"
#include "game/Scripts/Logic/Course/CourseGUI.h"
#include "game/Scripts/Logic/Course/CourseMaster.h"
#include "game/Scripts/Logic/Course/CoursePlayer.h"
#include "game/Scripts/Logic/Course/CourseStageManager.h"

namespace Game {

// Needs extern here: a const at namespace scope is otherwise private to its own .cpp file, and the
// classes below take this one object by reference as a template argument.
extern const CourseRules kEasyObby;

class EasyObby_Stage final : public CourseStage {};
class EasyObby_StageManager final : public CourseStageManager<EasyObby_StageManager> {};
class EasyObby_GUI final : public OfCourse<CourseGUI, kEasyObby> {};

class EasyObby_Checkpoint final : public OfCourse<CourseCheckpoint, kEasyObby> {
public:
    void OnTriggerEnter(Character& character) override;
};

class EasyObby_Character final : public OfCourse<CourseCharacter, kEasyObby> {
    void OnWake() override;
    void OnDestroy() override;

    void StaticBus_EasyObby_Checkpoint(const Event_EasyObby_Checkpoint* message);
};

class EasyObby_Master final : public OfCourse<CourseMaster, kEasyObby> {
    void PostConstructed() override;
};

class EasyObby_Player final : public OfCourse<CoursePlayer, kEasyObby> {
    void OnWake() override;
    void OnDestroy() override;
    Platform::Ref<CourseCharacter> Enrol(Player& rig) override;

    void StaticBus_EasyObby_Constructed();
};

}  // namespace Game
