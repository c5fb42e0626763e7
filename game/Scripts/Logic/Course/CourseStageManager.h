/*
 * Holds a course's checkpoints and stages in two lists and gives static access to them. The class
 * is a template over its own subclass, so that each course has its own singleton and two courses
 * never share lists. On waking it tells each checkpoint its place in the list, and that index is
 * what the opponents' choice of stage is counted in.
 */
#pragma once

#include <vector>

#include "game/Scripts/Logic/Course/CourseCheckpoint.h"
#include "game/Scripts/Logic/Course/CourseStage.h"
#include "platform/assets/Template.h"
#include "platform/fields/Fields.h"
#include "wendle/Runtime/Components/SingletonComponent.h"

namespace Game {

enum class Direction { Foward, Left, Right, Back };

/// A course's checkpoints and stages, in order: stage i leads from checkpoint i to the next.
template <class T>
class CourseStageManager : public Wendle::SingletonComponent<T> {
public:
    /// Where the course changes direction.
    class Turn {
    public:
        static void Describe(Platform::Fields<Turn>& fields) {
            fields.Add("_index", &Turn::_index);
            fields.Add("_direction", &Turn::_direction);
        }

        int index() const { return _index; }
        Direction direction() const { return _direction; }

    private:
        int _index = 0;
        Direction _direction = Direction::Foward;
    };

    static void Describe(Platform::Fields<CourseStageManager>& fields) {
        fields.Add("_checkpoints", &CourseStageManager::_checkpoints);
        fields.Add("_stages", &CourseStageManager::_stages);
        fields.Add("_checkpointTemplate", &CourseStageManager::_checkpointTemplate);
        fields.Add("_stageTemplates", &CourseStageManager::_stageTemplates);
        fields.Add("_turns", &CourseStageManager::_turns);
    }

    // Reads through the singleton, so a manager must exist when this is called. The reference is
    // to the manager's own list and must not outlive it.
    static const std::vector<Platform::Ref<CourseCheckpoint>>& checkpoints() { return T::instance()->_checkpoints; }
    static const std::vector<Platform::Ref<CourseStage>>& stages() { return T::instance()->_stages; }

protected:
    bool _keepAcrossScenes() const override { return false; }

    void OnWake() override {
        Wendle::SingletonComponent<T>::OnWake();
        // The index comes from the order of the list alone: of three checkpoints, the first gets 0
        // and the last 2. Reordering the list therefore changes what a saved index means.
        for (int index = 0; const Platform::Ref<CourseCheckpoint>& checkpoint : _checkpoints) {
            checkpoint->Construct(index++);
        }
    }

private:
    std::vector<Platform::Ref<CourseCheckpoint>> _checkpoints;
    std::vector<Platform::Ref<CourseStage>> _stages;

    // For laying a course out; play reads none of these.
    Platform::Ref<Platform::Template> _checkpointTemplate;
    std::vector<Platform::Ref<Platform::Template>> _stageTemplates;
    std::vector<Turn> _turns;
};

}  // namespace Game
