#pragma once

#include "platform/assets/Template.h"

namespace Game {

class AI;
struct Event_TheFloorIsLava_Result;

/// Spawns the opponents, and has them celebrate a win. One that dies stays dead.
class TheFloorIsLava_AI_Manager : public Platform::Component {
public:
    static void Describe(Platform::Fields<TheFloorIsLava_AI_Manager>& fields);

private:
    void OnWake() override;
    void OnDestroy() override;

    void StaticBus_TheFloorIsLava_LevelConstructed();
    void StaticBus_TheFloorIsLava_Result(const Event_TheFloorIsLava_Result* message);

    Platform::Ref<Platform::Template> _aiTemplate;
    int _count = 5;
    Platform::Vector2 _aiIdleDurationRange{0.f,
                                           0.5f};  ///< Each opponent draws the seconds that it rests at every waypoint.
    Platform::Vector2 _aiRandomPositionRange;      ///< From the spawn point, along x and along z.
    std::vector<Platform::Ref<AI>> _ai;
};

}  // namespace Game
